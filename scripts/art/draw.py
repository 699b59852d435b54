#!/usr/bin/env python3
"""Redraws the pictures under assets/art; with arguments, those whose path contains one of them."""
import importlib
import sys
from pathlib import Path

import paper

ALBUMS = ("backdrops", "characters", "spells", "treasures", "avatars", "covers", "icons")
ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def main(wanted):
    for album in ALBUMS:
        importlib.import_module(album)
    for path in paper.PICTURES:
        if not wanted or any(word in path for word in wanted):
            (ART / path).parent.mkdir(parents=True, exist_ok=True)
            (ART / path).write_text(paper.render(path), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])

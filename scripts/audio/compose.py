#!/usr/bin/python3
"""Synthesises every sound and tune under assets/audio. Needs numpy and oggenc."""
import subprocess
from pathlib import Path

import numpy as np

from instruments import RATE, TAU, clock, hall, mix, noise, run
from instruments import bell, block, bubble, burst, drum, flute, gong, whoosh, zither

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
EFFECT_PEAK, MUSIC_PEAK, AMBIENCE_PEAK = 0.45, 0.4, 0.14
BEATS_PER_BAR = 4

# A tune is "degree:beats" words, one beat when left out; "-" is a rest.
MENU_TUNE = "3:1.5 4:.5 5 6 7:3 6 5:1.5 6:.5 4 3 4:4 2:1.5 3:.5 4 5 3:2 2 1 2 3 1:1.5 -1:.5 0:3 -"
MENU_ANSWER = "7:1.5 8:.5 9 8 7:3 5 6:1.5 7:.5 6 5 4:4 5:1.5 4:.5 3 2 3:2 4 6 5 4:.5 3:.5 2 1 0:3 -"
KUNLUN_TUNE = "4:1.5 4:.5 5 6 7:2 6:.5 5:.5 4 3:1.5 4:.5 5 3 2:3 - 4:1.5 5:.5 7 8 9:2 8 7 6 7:.5 6:.5 5 3 4:3 -"
KUNLUN_ANSWER = "9:2 8:.5 9:.5 7 8:2 7 5 6:1.5 7:.5 8 6 7:3 - 7 6:.5 5:.5 4 5 6:2 5 3 2 3 5 3 4:3 -"
DONGHAI_TUNE = "1 3:.5 4:.5 6:2 7:.5 6:.5 4 3:2 4 6 7 8 6:3 - 8:1.5 7:.5 6 4 3:1.5 4:.5 6:2 4 3 2 0 1:3 -"
DONGHAI_ANSWER = "6:.5 7:.5 8 9:2 8:.5 9:.5 8 6:2 7:1.5 6:.5 4 3 4:3 - 3 4 6 8 7:2 6 4 3:1.5 4:.5 2 0 1:3 -"


def effects():
    """Name to events, as `mix` takes them."""
    return {
        "card_spawn": [(0, 0.4, whoosh(0.18, 2000, 600)), (0.12, 1, drum(95, 0.35)), (0.13, 0.5, zither(0, 0.7))],
        "card_destroy": [(0, 0.7, burst(0.45, 2200)), (0, 0.8, drum(60))]
        + run(lambda n: zither(n, 0.6), (2, -1, -3), 0.08),
        "card_attack": [(0, 1, whoosh(0.3, 500, 3000))],
        "card_move": [(0, 0.4, whoosh(0.16, 1500, 900)), (0.13, 0.3, block(420))],
        "card_damage": [(0, 1, drum(120, 0.25)), (0, 0.8, burst(0.14, 1800))],
        "player_damage": [(0, 1, drum(58)), (0, 0.5, burst(0.25, 900)), (0.01, 0.35, gong(150, 0.8))],
        "card_pick": [(0, 0.4, burst(0.05, 3200)), (0, 0.2, block(1300))],
        "card_draw": [(0, 0.5, whoosh(0.22, 1800, 5000))],
        "card_flip": [(0, 0.5, whoosh(0.12, 4000, 1500)), (0.08, 0.4, zither(5, 0.6))],
        "rare_flip": [(0, 0.4, gong(220, 1.6))] + run(bell, (5, 7, 8, 10, 12), 0.07),
        "new_turn": [(0, 0.7, drum(85, 0.4))] + run(lambda n: zither(n, 1.1), (3, 5), 0.14),
        "win": [(0, 0.8, drum()), (0.42, 0.6, gong(147, 2))] + run(zither, (0, 2, 3, 5, 7, 8, 10), 0.07),
        "defeat": [(0, 1, gong(73, 2.6))] + run(zither, (2, 0, -1), 0.3),
        "click": [(0, 0.45, block())],
        "chat": run(bubble, (620, 830), 0.08, gain=0.4),
        "timer": run(block, (1150, 860), 0.14, gain=0.5),
        "coin": run(lambda n: bell(n, 0.45), (13, 15, 14, 17), 0.055, gain=0.35),
        "warning": run(block, (300, 240), 0.11),
        "pack_open": [(0, 0.8, whoosh(0.3, 1200, 5000))] + run(lambda n: zither(n, 1), range(11), 0.035, 0.2, 0.35),
        "dice_roll": run(block, (1400, 1100, 1600, 1250, 1500, 1000, 1350, 1200, 1550), 0.095, gain=0.45),
        "dice_land": run(block, (900, 1150, 1050), 0.06),
        "spell": [(0, 0.4, whoosh(0.35, 900, 4000))] + run(lambda n: zither(n, 0.8), (3, 5, 6, 8), 0.05, gain=0.4),
        "secret": [(0, 0.4, whoosh(0.4, 3000, 500)), (0.1, 0.5, gong(330, 1))],
        "equip": [(0, 0.5, burst(0.08, 4000)), (0, 0.5, gong(620, 0.5)), (0.09, 0.5, gong(830, 0.6))],
        "fire": [(0, 0.9, whoosh(0.6, 250, 900))]
        + run(lambda hz: burst(0.03, hz), (3000, 4200, 2500, 5000, 3400), 0.09, 0.1, 0.4),
        "water": [(0, 0.7, whoosh(0.7, 2600, 700))] + run(bubble, (400, 620, 480, 760, 560), 0.09, 0.15, 0.4),
        "thunder": [(0, 0.8, burst(0.18, 3500, 2)), (0.04, 1, burst(1.1, 140)), (0.03, 0.5, drum(50))],
        "poison": run(bubble, (260, 210, 330, 190, 280, 230), 0.08),
        "heal": run(bell, (5, 7, 8), 0.1, gain=0.4),
        "buff": [(0, 0.6, drum(110, 0.3))] + run(lambda n: zither(n, 0.8), (0, 3, 5), 0.06),
        "curse": [(0, 0.5, flute(-1, 0.6)), (0.15, 0.4, flute(-3, 0.6)), (0, 0.3, whoosh(0.6, 1600, 300))],
        "arrow": [(0, 0.7, zither(-6, 0.25)), (0.02, 0.7, whoosh(0.25, 5000, 2000))],
    }


def melody(tune, beat, first_bar, voice, gain):
    events, position = [], first_bar * BEATS_PER_BAR
    for word in tune.split():
        degree, _, beats = word.partition(":")
        length = float(beats or 1)
        if degree != "-":
            events.append((position * beat, gain, voice(int(degree), length * beat + 0.08)))
        position += length
    return events


def _plucked(degree, seconds):
    return zither(degree, seconds + 1.2, 0.007)


def piece(tempo, tune, answer, roots, figure, drumming=""):
    """A loop of four eight-bar verses in which zither and flute trade a tune and its answer.

    `roots` are the bass notes of a verse, `figure` the broken chord above each, and `drumming`
    one bar of eighths: D a large drum, d a small one, t a wood block.
    """
    beat, bars = 60 / tempo, 4 * len(roots)
    bar = beat * BEATS_PER_BAR
    kit = {"D": (0.55, drum(62)), "d": (0.26, drum(105, 0.3)), "t": (0.12, block(1000))}
    events = [(0, 0.22, gong(73, 5)), (bars / 2 * bar, 0.16, gong(110, 4))]
    verses = ((tune, _plucked, 0.55), (tune, flute, 0.3), (answer, flute, 0.28), (answer, _plucked, 0.5))
    for index, (verse, voice, gain) in enumerate(verses):
        events += melody(verse, beat, index * len(roots), voice, gain)
    for index in range(bars):
        root, start = roots[index % len(roots)], index * bar
        events.append((start, 0.34, zither(root - 10, 3)))
        events += run(zither, [root - 5 + step for step in figure], bar / len(figure), start, 0.17)
        events += [(start + i * beat / 2, *kit[hit]) for i, hit in enumerate(drumming) if hit in kit]
    return hall(mix(events, bars * bar))


def coda(tune, beat, chord):
    """A closing phrase followed by silence, so that it may also be looped."""
    events = melody(tune, beat, 0, flute, 0.4) + melody(tune, beat, 0, lambda n, s: _plucked(n - 5, s), 0.4)
    return hall(mix(events + run(lambda n: zither(n, 4), chord, 0.08, 12 * beat, 0.35), 16 * beat + 4))


def ambience(seconds=20):
    swell = np.sin(TAU * clock(seconds) / seconds * 2)
    wind = noise(seconds, 320) * (0.7 + 0.3 * swell) + noise(seconds, 1100, 0.6) * (0.2 - 0.15 * swell)
    return hall(
        wind + mix(run(lambda n: bell(n, 2), (10, 13, 11), 0.5, 4, 0.08) + run(bell, (12, 9), 0.7, 14, 0.06), seconds)
    )


def write(name, samples, peak):
    pcm = (samples * peak / np.abs(samples).max() * 32767).astype("<i2")
    raw = ["--raw", f"--raw-rate={RATE}", f"--raw-chan={samples.ndim}"]
    command = ["oggenc", "--quiet", *raw, "--quality=2", "--serial=1", f"--output={AUDIO / name}.ogg", "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)


def main():
    AUDIO.mkdir(parents=True, exist_ok=True)
    for name, events in effects().items():
        samples = mix(events)
        write(name, samples, EFFECT_PEAK * min(1, np.abs(samples).max()))
    music = {
        "music_menu": piece(76, MENU_TUNE, MENU_ANSWER, (5, 4, 5, 4, 2, 3, 1, 0), (0, 3, 5, 3)),
        "music_battle_kunlun": piece(
            108, KUNLUN_TUNE, KUNLUN_ANSWER, (4, 4, 3, 2, 4, 5, 3, 4), (0, 3, 5, 3, 0, 5, 3, 5), "D.tdD.td"
        ),
        "music_battle_donghai": piece(
            96, DONGHAI_TUNE, DONGHAI_ANSWER, (1, 3, 4, 1, 3, 1, 4, 1), (0, 3, 5, 6, 8, 6, 5, 3), "D..d.dt."
        ),
        "music_win": coda("3:.5 4:.5 5 7 8 7:1.5 8:.5 9 8 7 6:.5 7:.5 8 9 10:4", 0.5, (-5, 0, 2, 3, 5)),
        "music_defeat": coda("7:2 6 5 4:3 3 2:1.5 3:.5 1 0 -1:4", 0.75, (-6, -3, -1, 0)),
    }
    for name, samples in music.items():
        write(name, samples, MUSIC_PEAK)
    write("ambience", ambience(), AMBIENCE_PEAK)


if __name__ == "__main__":
    main()

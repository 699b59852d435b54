"""Badges of teams, rarities, traits and statuses: one bold shape each, legible at 24 pixels."""
from contextlib import contextmanager

from beasts import skull
from figures import beast_mask
from motifs import GHOST_FIRE, beads, bolt, cloud, crescent, flame, flower, lotus, scales, sparkle, taiji
from motifs import talisman, wave, wing
from paper import AZURE, BROWN, COAL, GOLD, INDIGO, INK, JADE, LACQUER, MINT, ORANGE, PAPER, PINE, PINK, PLUM
from paper import RED, STEEL, WHITE, YELLOW, at, brush, circle, cut, dark, dot, fade, light, line, picture, star
from paper import strip, symmetric, wash

icon = picture("icons", 96, 96)
SHIELD = symmetric("0,-32! 14,-25 28,-24! 24,12 0,34!")
HEART = symmetric("0,-14! 16,-28 31,-12 22,12 0,31!")
DROP = symmetric("0,-34! 14,-10 23,12 14,28 0,32")


@contextmanager
def _badge(colour):
    dot(48, 48, 47, INK)
    dot(48, 48, 43, fade(light(colour, 0.12), dark(colour)))
    line(circle(48, 48, 43), GOLD, 4)
    with at(48, 48):
        yield


def _gem(colour, tips, inner):
    cut(star(48, 47, 43, inner, tips), colour, GOLD, 5)
    wash(star(48, 47, 24, inner * 0.55, tips), light(colour, 0.45))
    sparkle(40, 38, 13)


@icon
def rarity_common():
    _gem(STEEL, 2, 30)


@icon
def rarity_rare():
    _gem(AZURE, 3, 43)


@icon
def rarity_epic():
    _gem("#9a55c8", 4, 32)


@icon
def rarity_legendary():
    _gem(ORANGE, 6, 29)


@icon
def team_tianting():
    with _badge("#a8792a"):
        cloud(-6, 6, 0.29, WHITE, GOLD)
        sparkle(12, -20, 12, YELLOW)


@icon
def team_longgong():
    with _badge(INDIGO):
        wave(2, 22, 0.31)


@icon
def team_dahuang():
    with _badge(LACQUER):
        flame(-1, 28, 0.47, 0, (ORANGE, YELLOW, WHITE))


@icon
def team_youming():
    with _badge(PLUM):
        skull(0, -1, 0.56)


@icon
def trait_immortal():
    with _badge(AZURE):
        lotus(0, 20, 0.42)


@icon
def trait_aquatic():
    with _badge(PINE):
        cut("-32,0! -8,-18 16,-4 32,-18! 28,0! 32,18! 16,4 -8,18", ORANGE)
        dot(-18, -3, 3, INK)


@icon
def trait_monster():
    with _badge(BROWN):
        beast_mask(0, 2, 0.32, GOLD)


@icon
def trait_ghost():
    with _badge(COAL):
        flame(-1, 28, 0.47, 0, GHOST_FIRE)


@icon
def trait_summoned():
    with _badge(JADE):
        talisman(0, 0, 0.52, 14)


@icon
def status_add_attack():
    with _badge(RED):
        strip("-20,22 0,2 26,-26", WHITE, 12, 14, 14, 0)
        line("M-24 4L-2 26M-14 16l-10 10", YELLOW, 7)


@icon
def status_add_hp():
    with _badge(JADE):
        cut(HEART, WHITE)
        line("M-10 0H10M0-10V10", RED, 6)


@icon
def status_add_mana_cost():
    with _badge(INDIGO):
        cut("-20,-26! 20,-26! 4,0! 20,26! -20,26! -4,0!", MINT)
        line("M-23-27H23M-23 27H23", GOLD, 6)


@icon
def status_stealth():
    with _badge(COAL):
        cut("-34,0! 0,-18 34,0! 0,18", STEEL)
        dot(0, 0, 11, INK)
        line("M-24 24L24-24", WHITE, 6)


@icon
def status_invincibility():
    with _badge("#a8792a"):
        cut(symmetric("0,-30 17,-22 21,8 30,24! 0,22"), YELLOW)
        dot(0, 28, 6, WHITE)
        line("M-18 10H18", LACQUER, 4)


@icon
def status_shell():
    with _badge(AZURE):
        dot(0, 0, 29, MINT, 0.5)
        line(circle(0, 0, 29), WHITE, 4)
        wash(crescent(0, 0, 21, -135), WHITE)


@icon
def status_armor():
    with _badge("#59616e"):
        cut(SHIELD, STEEL, WHITE)
        scales(0, -12, 3, 3, 7, INDIGO)


@icon
def status_spell_immunity():
    with _badge(PLUM):
        taiji(0, 0, 30)


@icon
def status_deathtouch():
    with _badge(COAL):
        skull(0, -1, 0.56)


@icon
def status_investiture():
    with _badge(LACQUER):
        cut(symmetric("0,-33! 18,-22! 18,30! 0,30!"), YELLOW)
        flower(0, -9, 11, RED)
        line("M-9 10H9M-9 20H9", RED, 4)


@icon
def status_fury():
    with _badge(RED):
        brush("-26,22 -14,-8 8,-30|-6,30 8,2 28,-18", YELLOW, 15)


@icon
def status_counter():
    with _badge(BROWN):
        line("-16,22 14,20 22,-2 6,-14 -10,-14", WHITE, 9)
        wash("-32,-14! -8,-32! -8,4!", WHITE)


@icon
def status_flying():
    with _badge(AZURE):
        wing(-28, 8, 0.25, 8, WHITE, WHITE)


@icon
def status_trample():
    with _badge(BROWN):
        cut("-4,-28! -24,-8 -26,24! -5,24!", PAPER)
        cut("4,-28! 24,-8 26,24! 5,24!", PAPER)


@icon
def status_life_steal():
    with _badge(COAL):
        cut(DROP, RED, PINK)
        wash(crescent(0, 10, 14, 140), WHITE)


@icon
def status_silenced():
    with _badge("#59616e"):
        cut("0,-24 28,-12 26,12 0,20! -20,30! -16,16! -30,-6", PAPER)
        line("M-11-13L11 9M11-13L-11 9", RED, 6)


@icon
def status_paralysed():
    with _badge(INDIGO):
        bolt(-2, -1, 0.33)


@icon
def status_poisoned():
    with _badge(PLUM):
        cut(DROP, "#7fdc5a")
        beads("-8,8 8,8", INK, 5, 2)
        line("M-6 21H6", INK, 3)


@icon
def status_sleep():
    with _badge(INDIGO):
        wash("M2-30A30 30 0 1 0 28 12A24 24 0 0 1 2-30Z", YELLOW)
        sparkle(17, -10, 11)

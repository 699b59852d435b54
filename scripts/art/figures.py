"""Heads, headdresses, bodies, limbs and weapons.

A head is drawn around its centre and is 110 high; a body hangs from its neck at the origin.
"""
from motifs import beads, crescents, flower, sawtooth, scales, spiral
from paper import BROWN, COAL, GOLD, INK, JADE, LACQUER, PAPER, PINK, RED, SKIN, STEEL, WHITE, YELLOW, along
from paper import around, at, box, brush, circle, cut, dark, disc, dot, fade, glow, light, line, mirrored, mix
from paper import points, polar, strip, symmetric, wash


def eye(mood, iris=INK):
    """The right eye and brow of a face."""
    if mood == "shut":
        brush("8,3 20,8 35,0", INK, 4)
        brush("8,-13 22,-18 37,-12", INK, 3)
    elif mood == "wild":
        cut("6,6! 13,-8 28,-11 38,-9! 32,7 19,11", WHITE, INK, 2.5)
        dot(21, 0, 7, iris)
        dot(21, 0, 3.5, INK)
        dot(19, -2, 1.6, WHITE)
        brush("3,-7 20,-18 36,-22 48,-36", INK, 5, 11, 9, 0)
    else:
        wash("8,5! 17,-3 28,-4 37,-4! 28,6 18,8", WHITE)
        dot(21, 2, 5.2, iris)
        dot(19.5, 0.5, 1.5, WHITE)
        brush("7,6 16,-3 28,-4 42,-8", INK, 1, 4, 4, 0)
        if mood == "stern":
            brush("5,-8 22,-16 43,-25", INK, 4, 7, 0)
        else:
            brush("8,-13 23,-20 39,-17", INK, 3.2)


def face(skin=SKIN, mood="calm", mouth="lips", paint=PINK, iris=INK, broad=False):
    for _ in mirrored():
        cut(circle(48 if broad else 43, 8, 8, 14), skin)
    outline = "0,-54 36,-44 48,-8 47,28 28,52 0,60" if broad else "0,-54 33,-44 44,-10 39,24 20,48 0,56"
    cut(symmetric(outline), fade(skin, skin, dark(skin, 0.08)), dark(skin, 0.5), 1.5)
    for _ in mirrored():
        if mood == "wild":
            wash("5,10! 10,-14 44,-30! 43,2 28,22", paint, 0.85)
        else:
            glow(25, 10, 20, paint, 0.8, 24)
        eye(mood, iris)
    line("-5,23 0,26 5,23", dark(skin, 0.5), 2)
    if mouth == "lips":
        wash(symmetric("0,35! 4,33 11,36! 5,41 0,42"), RED)
        line("-9,36 0,37.5 9,36", LACQUER, 1.2)
    elif mouth == "firm":
        brush("-14,39 0,36 14,39", LACQUER, 5)
    else:
        cut(symmetric("0,34 13,32 25,28! 17,46 0,51"), LACQUER, INK, 1.5)
        wash(symmetric("0,34 20,31! 17,38! 0,39"), WHITE)
        if mouth == "fangs":
            for _ in mirrored():
                cut("11,46! 20,43! 26,18!", WHITE)


def hair(colour=INK):
    cut(symmetric("0,-66 34,-57 50,-26 46,12! 38,-16 20,-30 0,-42!"), colour)
    for _ in mirrored():
        brush("6,-54 28,-45 43,-20", light(colour, 0.3), 2.5)


def beard(colour=INK, length=110):
    cut(symmetric(f"0,46 16,44 40,24! 34,62 16,{length * 0.8} 0,{length}!"), colour)
    for _ in mirrored():
        strip("1,29 18,31 32,48 36,74", colour, 5, 9, 0)
        brush(f"18,56 13,{length * 0.65} 3,{length * 0.9}", mix(colour, STEEL, 0.6), 2.5)


def mane(colour, radius=60, locks=11, sweep=250):
    """Wild locks that radiate behind a head."""
    for _ in around(0, -5, locks, -sweep / 2, sweep):
        strip([(0, -25), (-8, -radius), (8, -radius * 1.35), (0, -radius * 1.75)], colour, 36, 34, 16, 0)


def horns(colour=PAPER, curve="26,-42 56,-58 66,-88 54,-118", width=22):
    for _ in mirrored():
        strip(curve, colour, width, width * 0.8, width * 0.5, 0)
        crescents(curve, dark(colour, 0.3), width * 0.22, 6)


def helmet(colour=GOLD, plume=RED):
    strip("0,-88 14,-122 56,-128 92,-96", plume, 8, 30, 22, 0)
    for _ in mirrored():
        cut("38,-30! 58,-24 72,44! 44,36!", dark(colour, 0.2), GOLD, 2)
        cut("40,-22! 52,-52 84,-72! 74,-52! 86,-50! 70,-34! 78,-28! 56,-12", WHITE, GOLD, 2)
    cut(symmetric("0,-98! 9,-78 38,-62 51,-22! 22,-32 0,-22!"), colour)
    beads("-42,-34 -20,-42 0,-38 20,-42 42,-34", light(colour, 0.7), 2.5)
    disc(0, -56, 9, plume, WHITE)


def coronet(colour=GOLD, gem=RED, y=-52):
    with at(0, y):
        cut(symmetric("0,-44! 11,-20! 26,-34! 28,-12! 46,-18! 34,8! 0,2"), colour)
        disc(0, -12, 6, gem)


def crown(colour=COAL):
    """An emperor's flat crown with its strings of beads."""
    cut(symmetric("0,-92! 32,-92! 46,-30! 0,-38"), colour, GOLD)
    flower(0, -58, 14, GOLD, RED)
    cut("-76,-88! -62,-104! 62,-104! 76,-88!", colour, GOLD)
    for x in (-70, -56, -42, 42, 56, 70):
        beads([(x, -82), (x, -26)], YELLOW, 3.2, 7)


def robe(colour, trim=GOLD, sway=0, length=340, sash=RED, pattern=None):
    hem = length
    cut(
        [
            (-22, -6, True),
            (-66, 18),
            (-62, 110),
            (-84 + sway * 0.3, hem * 0.66),
            (-136 + sway, hem, True),
            (sway, hem + 14),
            (136 + sway, hem - 6, True),
            (84 + sway * 0.4, hem * 0.66),
            (62, 110),
            (66, 18),
            (22, -6, True),
        ],
        colour,
    )
    for x in (-44, -18, 22, 46):
        brush([(x * 0.8, 140), (x * 1.15 + sway * 0.35, hem * 0.7), (x * 2.2 + sway, hem)], dark(colour, 0.3), 7)
    sawtooth([(-130 + sway, hem - 2), (sway, hem + 10), (130 + sway, hem - 8)], trim, 20, 16)
    for x, y in ((-42, 62), (44, 66), (-56, 0.66 * hem), (56, 0.7 * hem), (-80, 0.86 * hem), (84, 0.86 * hem)):
        flower(x + (sway * (y / hem) ** 2 if y > 100 else 0), y, 12, pattern or trim, sash)
    cut("-18,-22! 18,-22! 20,4! 0,36! -20,4!", SKIN)
    strip("-25,-6 -10,26 14,54", light(trim, 0.5), 14, 14)
    strip("25,-6 4,42 -36,104", trim, 15, 17)
    belt(sash)
    strip([(-6, 122), (-14 + sway * 0.2, 190), (-6 + sway * 0.6, hem * 0.8)], sash, 12, 20, 4)
    strip([(6, 122), (18 + sway * 0.3, 180), (26 + sway * 0.7, hem * 0.7)], sash, 12, 18, 4)
    disc(0, 116, 12, JADE, GOLD)


def belt(colour):
    cut("-62,100! 0,106 62,100! 64,126! 0,133 -64,126!", colour, GOLD, 2)


def armour(colour, cloth=RED, trim=GOLD):
    cut(symmetric("0,120! 50,120! 40,200 0,250!"), cloth, trim)
    for _ in mirrored():
        cut("10,120! 62,116! 92,170 104,212! 62,228 24,224!", colour, trim)
        scales(54, 142, 4, 6, 8, light(colour, 0.55))
        sawtooth("102,214 62,230 26,226", cloth, 14, 7)
    cut(symmetric("0,-8! 26,-8! 72,16 68,66 56,120! 0,120!"), colour, trim)
    scales(0, 34, 7, 6, 8.5, light(colour, 0.5))
    belt(cloth)
    disc(0, 62, 23, trim)
    disc(0, 62, 15, WHITE)
    beast_mask(0, 118, 0.24, trim)
    cut(symmetric("0,-4 30,-14! 44,6 22,24 0,34!"), cloth)


def pauldrons(colour, trim=GOLD):
    for _ in mirrored():
        cut("50,30! 96,26! 108,62! 72,66", dark(colour, 0.2), trim)
        cut("40,6! 74,-2 110,6! 98,38 58,44!", colour, trim)
        spiral(72, 20, 13, trim)


def torso(skin, kilt, marks=INK):
    """A bare chest above a kilt of hide."""
    cut(symmetric("0,-24! 24,-22! 36,0 82,20 74,68 54,124! 0,124!"), skin)
    for _ in mirrored():
        brush("3,36 12,62 40,66 64,48|8,82 22,86 36,80|20,8 40,14 58,14", dark(skin, 0.4), 5)
    cut("-58,112! 58,112! 92,196! 56,186! 36,216! 4,194! -28,218! -52,188! -92,198!", kilt)
    brush(
        "-64,140 -46,150 -30,146|-74,170 -52,176 -32,170|64,140 46,152 28,148|74,170 52,178 30,172|-14,160 0,168 14,160",
        marks,
        8,
    )
    belt(LACQUER)
    disc(0, 118, 14, GOLD)


def hand(x, y, skin=SKIN, turn=0, scale=1):
    with at(x, y, scale, turn):
        cut("-12,-11 4,-16 18,-10 20,6 8,15 -12,11", skin)
        line("M8-7h10M8 0h11M7 7h9", dark(skin, 0.45), 1.4)
        strip("-6,-8 2,-17 13,-17", skin, 10, 9, 5)


def arm(curve, colour, skin=SKIN, width=40, cuff=GOLD):
    """An arm from the shoulder through the elbow to the hand."""
    x, y, heading, _ = list(along(curve, 2))[-1]
    strip(curve, colour, width, width * 1.05, width * 0.78, width * 0.8, width * 0.55)
    dot(*points(curve)[0][:2], width * 0.53, colour)
    strip([polar(x, y, -26, heading), polar(x, y, -8, heading)], cuff, width * 0.8, width * 0.7)
    hand(*polar(x, y, 5, heading), skin, heading, width / 38)


def sleeve(curve, colour, trim=GOLD, skin=SKIN, drop=110):
    """An arm in a wide sleeve that hangs `drop` below the wrist."""
    (sx, sy, _), (ex, ey, _), (x, y, _) = points(curve)
    heading = list(along(curve, 2))[-1][2]
    tip = (x + (ex - x) * 0.15, max(y + drop, ey + drop * 0.55))
    hand(*polar(x, y, 12, heading), skin, heading)
    cut(
        [
            (sx, sy, True),
            (ex, ey - 8),
            (x, y - 14, True),
            (*tip, True),
            ((ex + tip[0]) / 2 + (sx - x) * 0.4, tip[1] - 4),
            (sx, max(sy, ey) + 26),
        ],
        dark(colour, 0.1),
    )
    strip(curve, colour, 30, 44, 38)
    dot(sx, sy, 20, colour)
    cuff = [(x, y - 18), (x + (x - ex) * 0.04, (y + tip[1]) / 2), tip]
    strip(cuff, trim, 12, 15, 6)
    beads(cuff, light(trim, 0.7), 2.2, 8)
    flower(ex, ey, 11, trim, WHITE)


def leg(curve, colour, boot=COAL, toe=1, width=58):
    """A leg from the hip through the knee to the ankle; the foot points right, or left for toe -1."""
    x, y, _ = points(curve)[-1]
    strip(curve, colour, width, width * 1.1, width * 0.9, width * 0.7, width * 0.45)
    crescents([p[:2] for p in along(curve, 7)][1:5], light(colour, 0.4), width * 0.2, 5)
    with at(x, y, width / 58, flip=toe < 0):
        cut("-17,-20! 17,-20! 18,4 38,12 52,6! 44,28! -18,28!", boot, GOLD, 2)


def beast_mask(x, y, scale, colour, eyes=YELLOW):
    """The glaring mask cast on bronzes, 200 wide."""
    for _ in mirrored(x, y, scale):
        cut("0,-62! 40,-66 78,-100! 96,-56 84,-20 100,20 70,64 30,84 0,86!", colour)
        spiral(64, -52, 22, dark(colour, 0.6), 6)
        cut("14,2! 34,-22 72,-24! 56,6", eyes, INK, 4)
        dot(44, -8, 9, INK)
        wash("0,44! 34,42 66,28! 48,62 0,70!", LACQUER)
        wash("24,42! 46,38! 36,76!", WHITE)
        cut("0,-30! 10,4 24,24 0,34!", light(colour))


def shaft(curve, colour=LACQUER, width=10):
    strip(curve, colour, width, width)
    line(curve, light(colour, 0.5), width / 5, 0.7)


def spear(x, y, turn=0, length=480, prongs=False, colour=LACQUER):
    """A polearm whose head sits on (x, y) and points up."""
    with at(x, y, turn=turn):
        shaft([(0, 0), (0, length)], colour)
        strip("0,4 -14,30 -10,62|0,4 14,28 20,56|0,4 2,36 4,70", RED, 8, 18, 0)
        if prongs:
            for _ in mirrored():
                strip("0,0 28,-12 30,-44 38,-76", STEEL, 12, 14, 12, 0)
        cut(symmetric("0,-104! 15,-44 6,-12! 9,0! 0,0!"), STEEL)
        wash("0,-100! -13,-44 -4,-12! 0,-12!", WHITE)
        disc(0, 2, 9, GOLD)


def sword(x, y, scale=1, turn=0):
    """A straight sword gripped at (x, y)."""
    with at(x, y, scale, turn):
        cut(symmetric("0,-250! 13,-224! 15,-24! 0,-24!"), STEEL)
        wash("0,-248! -12,-223! -14,-24! 0,-24!", WHITE)
        shaft("0,-20 0,32", LACQUER, 13)
        cut(symmetric("0,-42! 14,-30 36,-38! 28,-18 0,-12"), GOLD)
        disc(0, 36, 10, GOLD)
        dot(0, -25, 5, RED)


def axe(x, y, scale=1, turn=0):
    with at(x, y, scale, turn):
        shaft("0,-150 0,80", BROWN, 12)
        cut("-22,-128! 30,-130 62,-170! 92,-112 66,-46! 34,-92 -22,-96!", STEEL)
        brush("62,-166 84,-112 65,-52", WHITE, 13)
        spiral(40, -111, 15, LACQUER)
        cut(box(-11, -136, 22, 48), GOLD)


def bow(x, y, scale=1, turn=0, pull=110):
    """A drawn bow gripped at (x, y) and aimed to the right."""
    with at(x, y, scale, turn):
        line(f"M-44-150L{-pull} 0-44 150", WHITE, 2.5)
        for side in (1, -1):
            limb = [(0, 0), (6, 50 * side), (-14, 104 * side), (-44, 146 * side), (-32, 178 * side)]
            strip(limb, RED, 15, 20, 13, 6, edge=GOLD)
            disc(-32, 178 * side, 7, GOLD)
        shaft([(-pull, 0), (60, 0)], YELLOW, 5)
        cut("50,-13! 96,0! 50,13! 58,0!", WHITE)
        cut(
            [
                (-pull - 4, -12, True),
                (-pull + 28, -12, True),
                (-pull + 42, 0, True),
                (-pull + 28, 12, True),
                (-pull - 4, 12, True),
                (-pull + 8, 0, True),
            ],
            RED,
        )

"""Animal heads and bodies."""
from figures import eye, horns
from motifs import crescent, crescents, flame, sawtooth, spiral
from paper import GOLD, INK, LACQUER, MINT, PAPER, PINK, RED, STEEL, WHITE, YELLOW, along, at, brush, circle, cut
from paper import dark, disc, dot, light, line, mirrored, points, polar, star, strip, symmetric, wash, width_at


def serpent(curve, colour, belly, *widths, fins=None):
    """A scaled body along a curve."""
    spine = list(along(curve, 7 * len(points(curve))))
    if fins:
        sawtooth(
            [polar(x, y, width_at(widths, t) * 0.45, heading - 90) for x, y, heading, t in spine],
            fins,
            max(widths) * 0.35,
            len(spine) * 2 // 3,
        )
    strip(curve, colour, *widths)
    underside = [
        polar(x, y, width_at(widths, t) * 0.33, heading + 90) for x, y, heading, t in spine[::4] + spine[-2:-1]
    ]
    brush(underside, belly, *(width * 0.28 for width in widths))
    wash(
        "".join(
            crescent(*polar(x, y, width_at(widths, t) * side, heading - 90), width_at(widths, t) * 0.14, heading)
            for x, y, heading, t in spine
            for side in (0, 0.29)
        ),
        light(colour, 0.55) if colour != WHITE else STEEL,
    )


def snake_head(x, y, scale, turn, colour, flip=False):
    with at(x, y, scale, turn, flip):
        line("M40 8Q64 10 74 20l12-2m-12 2l4 12", RED, 3)
        cut("-14,0! 46,24! 20,32 -18,20", dark(colour, 0.15))
        wash("6,4! 46,0! 40,21!", LACQUER)
        cut("-30,10 -24,-20 12,-28 46,-16 58,0! 8,6", colour)
        wash("38,0! 47,0! 41,18!", WHITE)
        cut("8,-18! 24,-19 34,-9! 18,-7", YELLOW)
        brush("21,-19 21,-13 21,-7", INK, 4)
        crescents("0,-12 -20,-6", light(colour, 0.6), 7, 3)


def dragon_head(colour, hair_colour):
    """In profile, facing right."""
    strip(
        "-20,-30 -70,-62 -104,-56 -138,-80|-30,-10 -84,-22 -116,-6 -156,-18|-30,10 -76,22 -102,48 -140,50|-16,26 -46,58 -56,86 -92,104|30,54 26,84 6,112|60,58 60,82 46,102",
        hair_colour,
        36,
        34,
        18,
        0,
    )
    strip(
        "0,-40 -14,-84 -48,-122 -88,-136|-14,-80 2,-110 0,-138|-42,-114 -38,-140 -46,-160|-20,-34 -54,-76 -104,-100",
        YELLOW,
        16,
        12,
        3,
    )
    wash("0,6! 104,0! 88,50! 10,40!", LACQUER)
    strip("20,26 66,26 92,20 116,32", RED, 14, 12, 0)
    cut("-34,10! 20,28 60,44 98,40! 92,60 44,64 -14,48", colour)
    sawtooth("36,35 62,44 94,41", WHITE, 12, 5)
    sawtooth("106,6 70,10 28,14", WHITE, 13, 6)
    cut("-44,4 -32,-36 8,-52 42,-34 76,-28 98,-44 120,-28 112,4! 62,10 22,14 -10,34", colour)
    cut("4,-28! 24,-34 44,-18! 20,-12", YELLOW, INK, 2)
    dot(25, -23, 6, INK)
    strip("48,-24 22,-42 -6,-42 -24,-58", hair_colour, 5, 15, 0)
    spiral(100, -24, 11, dark(colour, 0.6))
    spiral(-14, 6, 20, light(colour, 0.6))
    crescents("84,-12 48,-6", light(colour, 0.6), 7, 4)
    brush("104,-8 142,-18 156,-58 138,-92|96,-2 134,22 138,66 160,92", YELLOW, 5, 5, 0)


def monkey_head(fur):
    cut(star(0, 2, 72, 58, 16), fur)
    for _ in mirrored():
        disc(60, 4, 17, fur)
        dot(62, 4, 9, PINK)
    cut(symmetric("0,-28! 20,-44 44,-30 46,4 35,24 30,46 0,60"), PAPER)
    wash(symmetric("0,-18! 19,-34 38,-24 39,2 20,20 0,30!"), RED)
    for _ in mirrored():
        cut("6,2! 14,-13 28,-15 36,-11! 30,3 18,7", YELLOW, INK, 2.5)
        dot(20, -4, 5, INK)
        dot(18, -6, 1.6, WHITE)
        dot(4, 22, 2, INK)
    brush("-22,34 -4,44 14,41 25,30", LACQUER, 5)


def bull_head(colour):
    horns(PAPER, "34,-40 92,-46 126,-84 112,-140", 36)
    for _ in mirrored():
        cut("44,-24! 76,-26 100,-8! 70,4", colour)
        wash("56,-16! 86,-10! 68,-3", PINK)
    cut(symmetric("0,-62 42,-54 56,-14 42,30 36,60 0,72"), colour)
    cut(symmetric("0,18 28,24 42,50 28,74 0,80"), light(colour, 0.5))
    for _ in mirrored():
        with at(6, -12):
            eye("wild", RED)
        wash(circle(17, 44, 7, 9), INK)
    line("-24,66 0,63 24,66", INK, 2.5)
    line(circle(0, 68, 20), GOLD, 7)
    flame(0, -34, 0.42)


def fox_head(colour):
    for _ in mirrored():
        cut("14,-40! 36,-82 64,-108! 68,-60 52,-18!", colour)
        wash("30,-42! 58,-88! 52,-34!", RED)
    cut(symmetric("0,-50 36,-42 56,-14 78,12! 56,16! 62,28! 30,36 12,60 0,66"), colour)
    for _ in mirrored():
        brush("10,16 28,2 56,-18", RED, 17)
        wash("13,13! 24,1 44,-6! 32,10", YELLOW)
        brush("11,14 24,1 50,-9", INK, 4)
        brush("28,-1 28,5 28,11", INK, 5)
        brush("26,26 40,22 54,22", RED, 4)
    dot(0, 57, 7, INK)
    flame(0, -12, 0.24)


def skull(x, y, scale=1, turn=0):
    with at(x, y, scale, turn):
        cut(symmetric("0,-52 36,-40 46,-6 38,22 24,30! 22,52! 0,56"), PAPER)
        for _ in mirrored():
            wash("8,4 16,-12 36,-10 32,12 16,14", INK)
            dot(22, 1, 4, MINT)
        wash("0,14! 7,29! -7,29!", INK)
        line("M-12 40V52M0 40V54M12 40V52", INK, 2.5)


def bird_head(colour, beak, crest):
    """In profile, facing right."""
    strip("0,-18 -22,-48 -56,-56|-6,-14 -38,-30 -70,-26|6,-20 2,-52 -22,-76", crest, 8, 16, 0)
    cut("18,-12! 50,-6 84,8! 18,12!", beak)
    line("24,3 50,3 78,7", dark(beak), 1.5)
    cut(circle(0, 0, 30, 26), colour)
    brush("24,0 6,-5 -24,-14", crest, 18)
    dot(8, -4, 7, WHITE)
    dot(9, -4, 4.5, INK)


def shell(x, y, radius, colour):
    """A tortoise's carapace."""
    with at(x, y, radius / 100):
        cut(circle(0, 0, 100), dark(colour, 0.3), GOLD, 4)
        for cx, cy in [(0, 0)] + [polar(0, 0, 60, 60 * i) for i in range(6)]:
            cut(star(cx, cy, 32, 32, 3), colour, GOLD, 2)
            line(_hexagon(cx, cy, 17), light(colour, 0.4), 2)


def _hexagon(x, y, radius):
    corners = star(x, y, radius, radius, 3)
    return corners + corners[:1]


def tortoise_head(colour):
    cut(symmetric("0,-48 36,-38 52,-2 44,32 20,48 0,52"), colour)
    for _ in mirrored():
        disc(24, -4, 12, WHITE)
        dot(22, -2, 6, INK)
        wash(crescent(24, -6, 14, -90), dark(colour, 0.3))
        dot(5, 16, 2, INK)
        strip("8,-22 34,-26 58,-8 66,28|12,26 36,32 48,62 42,92", WHITE, 5, 11, 0)
    brush("-26,28 0,38 26,28", INK, 4)

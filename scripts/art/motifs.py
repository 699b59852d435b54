"""Ornaments and elements: cut-out patterns, clouds, waves, flames, flowers."""
from paper import AZURE, COAL, GOLD, JADE, MINT, ORANGE, PINK, RED, WHITE, YELLOW, along, around, at, brush
from paper import chance, circle, cut, dark, disc, dot, fade, glow, light, line, mirrored, mix, polar, star
from paper import strip, wash


def sawtooth(curve, colour, size=12, count=12):
    """A row of teeth on the left of a curve; a negative size puts them on the right."""
    row = list(along(curve, count + 1))
    data = ""
    for (ax, ay, heading, _), (bx, by, _, _) in zip(row, row[1:]):
        x, y = polar((ax + bx) / 2, (ay + by) / 2, size, heading - 80)
        data += f"M{ax:.0f} {ay:.0f}L{x:.0f} {y:.0f} {bx:.0f} {by:.0f}Z"
    wash(data, colour)


def crescent(x, y, radius, heading=90):
    """The path data of a crescent that bulges toward `heading`."""
    (ax, ay), (bx, by) = polar(x, y, radius, heading - 90), polar(x, y, radius, heading + 90)
    (cx, cy), (dx, dy) = polar(x, y, radius * 1.7, heading), polar(x, y, radius * 0.8, heading)
    return f"M{ax:.0f} {ay:.0f}Q{cx:.0f} {cy:.0f} {bx:.0f} {by:.0f}Q{dx:.0f} {dy:.0f} {ax:.0f} {ay:.0f}Z"


def crescents(curve, colour, radius=8, count=8):
    wash("".join(crescent(x, y, radius, heading) for x, y, heading, _ in along(curve, count)), colour)


def scales(x, y, columns, rows, radius, colour):
    """A patch of fish scales whose top row is centred on (x, y)."""
    data = ""
    for row in range(rows):
        count = columns - row % 2
        data += "".join(
            crescent(x + (2 * i - count + 1) * radius, y + row * radius * 1.3, radius) for i in range(count)
        )
    wash(data, colour)


def beads(curve, colour, radius=4, count=9):
    wash("".join(circle(x, y, radius) for x, y, _, _ in along(curve, count)), colour)


def spiral(x, y, radius, colour, width=3, start=0, alpha=1):
    line([polar(x, y, radius * (1 - i / 11), start + i * 60) for i in range(10)], colour, width, alpha)


def flower(x, y, radius, colour, heart=GOLD, petals=5):
    wash(
        "".join(circle(*polar(x, y, radius * 0.6, 360 * i / petals - 90), radius * 0.4) for i in range(petals)), colour
    )
    dot(x, y, radius * 0.28, heart)


def cloud(x, y, scale=1, colour=WHITE, edge=GOLD, flip=False):
    with at(x, y, scale, flip=flip):
        cut(
            "M-62 26C-104 26-104-26-62-24C-62-66 4-70 14-32C44-48 74-24 62 2C90 12 120 6 150-6C126 30 84 34 50 28C30 46-6 44-18 30C-30 40-52 38-62 26Z",
            colour,
            edge,
            2.5,
        )
        spiral(-24, -20, 27, edge, 3, 150)
        spiral(-68, 2, 16, edge, 2.5, 90)
        spiral(32, -6, 19, edge, 2.5, 200)
        brush("56,18 95,19 128,7", edge, 3)


def cloud_bank(colour=WHITE, edge=GOLD, y=570):
    cloud(90, y - 25, 1.15, mix(colour, edge, 0.2), edge)
    cloud(525, y - 30, 1.1, mix(colour, edge, 0.2), edge, True)
    cloud(370, y + 18, 1.25, colour, edge, True)
    cloud(130, y + 32, 1.2, colour, edge)


def wave(x, y, scale=1, colour=AZURE, flip=False):
    """A breaking wave standing on (x, y)."""
    with at(x, y, scale, flip=flip):
        cut("-130,20! -84,-34 -48,-112 10,-146 66,-126 80,-84! 50,-98 22,-80 30,-30 110,20!", colour)
        brush(
            "-95,15 -56,-40 -24,-104 30,-120|-55,15 -28,-36 -8,-84 22,-102|-12,18 -2,-20 2,-60", light(colour, 0.55), 5
        )
        strip("-66,-76 -38,-124 12,-146 62,-128 80,-84", WHITE, 0, 12, 20, 16, 4)
        for cx, cy, radius in ((-26, -134, 12), (2, -148, 15), (34, -146, 16), (62, -130, 15), (80, -104, 12)):
            dot(cx, cy, radius, WHITE)
            wash(crescent(cx, cy, radius * 0.6, -40), colour)
        beads("70,-160 100,-128 104,-84", WHITE, 4, 4)


def sea(y=545, colour=AZURE, width=600, radius=50, rows=3, crest=None):
    """Rows of overlapping ripples."""
    for row in range(rows):
        tone, top = dark(colour, min(0.75, 0.13 * row)), y + row * radius * 0.62
        centres = [(2 * i + row % 2) * radius * 0.9 for i in range(int(width / radius / 1.8) + 2)]
        wash("".join(circle(x, top + radius * 0.5, radius) for x in centres), tone)
        arcs = (
            f"M{x - r * 0.9:.0f} {top + radius * 0.5 - r * 0.44:.0f}a{r:.0f} {r:.0f} 0 0 1 {r * 1.8:.0f} 0"
            for x in centres
            for r in (radius, radius * 0.72, radius * 0.44)
        )
        line("".join(arcs), crest or light(tone, 0.6), 2.5)


def flame(x, y, scale=1, turn=0, colours=(RED, ORANGE, YELLOW)):
    """A flame about 130 high standing on (x, y)."""
    for size, colour in zip((1, 0.7, 0.4), colours):
        with at(x, y, scale * size, turn):
            wash(
                "M0 6C-44 4-54-36-36-72C-34-56-28-50-20-48C-30-84 6-98 2-136C30-112 30-86 22-62C32-64 38-74 40-86C60-44 48 4 0 6Z",
                colour,
            )


GHOST_FIRE = (JADE, MINT, WHITE)


def fire_bank(colours=(RED, ORANGE, YELLOW), y=620):
    for x, scale in ((20, 1.6), (585, 1.7), (115, 1.1), (490, 1.15), (210, 0.75), (395, 0.8), (300, 0.6)):
        flame(x, y, scale, (x - 300) / -25, colours)


def ribbon(curve, colour, width=22):
    strip(curve, colour, 0, width, width * 0.35, width * 1.1, width * 0.4, width, width * 0.7, 0)
    line(curve, light(colour, 0.55), 1.6, 0.8)


def bolt(x, y, scale=1, turn=0, colour=YELLOW):
    with at(x, y, scale, turn):
        glow(0, 0, 70, colour, 0.5, 120)
        cut("8,-100! 40,-100! 12,-32! 38,-38! -4,34! 14,30! -34,112! -14,48! -32,52! -4,-10! -32,-4!", colour, WHITE, 2)


def sparkle(x, y, radius, colour=WHITE):
    wash(star(x, y, radius, radius * 0.2, 4), colour)


def motes(colour=YELLOW, count=16, width=600, height=500):
    for _ in range(count):
        sparkle(chance(20, width - 20), chance(20, height), chance(3, 10), colour)


def leaf(x, y, scale=1, turn=0, colour=JADE):
    with at(x, y, scale, turn):
        cut("0,0! 15,-22 12,-48 0,-70! -12,-48 -15,-22", colour)
        brush("0,-2 0,-30 0,-62", light(colour, 0.6), 3)


def lotus(x, y, scale=1, colour=PINK):
    with at(x, y, scale):
        for turn in (-78, 78, -52, 52, -26, 26, 0):
            with at(0, 0, turn=turn):
                cut(
                    "0,0! 24,-34 20,-68 0,-98! -20,-68 -24,-34", fade(colour, light(colour, 0.85)), dark(colour, 0.2), 2
                )
                brush("0,-20 0,-50 0,-84", colour, 3)


def wing(x, y, scale, turn, colour, tip, flip=False):
    """A spread wing reaching to the right of its root."""
    with at(x, y, scale, turn, flip):
        for reach, tone in ((1, tip), (0.68, colour), (0.38, light(colour, 0.3))):
            for i in range(7):
                with at(22 + i * 13, -i * 12, reach * (0.72 + i * 0.07), 80 - i * 19):
                    cut("-8,0! 50,-17 110,-14 150,-8! 108,13 50,15", tone)
                    if reach > 0.5:
                        brush("70,0 100,-1 132,-5", light(tone, 0.7), 5)
        strip("-6,16 44,-20 80,-62 128,-98", colour, 36, 32, 20, 0)


def taiji(x, y, radius, turn=0):
    with at(x, y, radius / 100, turn):
        cut(circle(0, 0, 100), WHITE, GOLD, 6)
        wash("M0-98A98 98 0 0 1 0 98A49 49 0 0 1 0 0A49 49 0 0 0 0-98Z", COAL)
        dot(0, -49, 14, COAL)
        dot(0, 49, 14, WHITE)


def trigrams(x, y, radius, colour, size=22):
    for i in around(x, y, 8):
        bars = ("M{a} {y}H{b}" if i >> bar & 1 else "M{a} {y}H-6M6 {y}H{b}" for bar in range(3))
        line(
            "".join(bar.format(a=-size, b=size, y=round(-radius - n * size * 0.5)) for n, bar in enumerate(bars)),
            colour,
            size * 0.26,
        )


def talisman(x, y, scale=1, turn=0):
    with at(x, y, scale, turn):
        cut("-22,-60! 22,-60! 20,0 26,60! -18,62! -24,0", YELLOW)
        line("M-11-48l11 8 11-8M-13-30H13M0-40V2M-12-18H12M-12 26q12 10 26 0M2 24V52M-9 44l11 8 11-8", RED, 3.5)
        spiral(0, 8, 13, RED, 3)


def tassel(x, y, scale=1, turn=0, colour=RED):
    with at(x, y, scale, turn):
        line("M0 0V24", colour, 3)
        cut("0,22! 9,36 13,82! -13,82! -9,36", colour)
        disc(0, 25, 7, GOLD)
        line("M-5 46V80M0 44V80M5 46V80", dark(colour), 1.2)


def butterfly(x, y, scale, turn, colour, trim=GOLD):
    with at(x, y, scale, turn):
        for _ in mirrored():
            cut("2,0! 62,8 86,48 64,78 66,122! 42,86 14,58", dark(colour, 0.2), trim)
            cut("2,0! 30,-62 92,-100 132,-92 118,-46 92,-4", colour, trim)
            brush("12,-8 50,-50 104,-80|14,-4 60,-24 104,-46|10,10 34,40 56,72", light(colour, 0.7), 7)
            beads("118,-84 106,-46 84,-14", WHITE, 5, 5)
            flower(56, 38, 14, WHITE, RED)
            line("2,-26 12,-62 32,-80", trim, 3)
        strip("0,-34 0,10 0,62", COAL, 12, 17, 12, 3)

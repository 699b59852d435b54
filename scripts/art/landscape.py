"""Ink-wash skies and landscapes that stand behind the paper figures."""
from paper import COAL, YELLOW, around, at, box, brush, chance, circle, cut, disc, dot, fade, glow, light, line
from paper import mix, polar, strip, symmetric, wash

# Zenith, horizon, and the ink of the mountains.
DAWN = ("#e2a95c", "#f7ecd2", "#6b4a3c")
MIST = ("#a9c4bd", "#f3ecd8", "#2f4d52")
NOON = ("#5f9fc0", "#eef0dc", "#27506b")
DUSK = ("#7d1f24", "#f3ae62", "#3a1420")
NIGHT = ("#101a33", "#4a6f96", "#0b1224")
STORM = ("#1d1b38", "#8580ad", "#15122a")
DEEP = ("#0c2c40", "#4aa39a", "#08222e")
GLOOM = ("#1c1029", "#7d4f86", "#140b1e")
MARSH = ("#12241f", "#7ba06a", "#0c1a17")
BLOSSOM = ("#d67f86", "#fbe9d3", "#6a3a55")
EMBER = ("#220c12", "#a8321f", "#1a090d")


def peak(x, base, width, height, ink, alpha):
    """One mountain: dark at the summit and dissolving into mist at the foot."""
    profile = (0, 0.2, 0.5, 0.56, 0.9, 1, 0.84, 0.6, 0.58, 0.24, 0)
    ridge = [
        (x + width * (i / 10 - 0.5 + chance(-0.02, 0.02)), base - height * h * chance(0.9, 1.08), h == 0)
        for i, h in enumerate(profile)
    ]
    wash(ridge, fade((ink, alpha), (ink, alpha * 0.6), (ink, 0)))
    for px, py, _ in ridge[3:8:2]:
        slant = (px - x) * 0.3 + chance(-0.06, 0.06) * width
        brush(
            [(px, py + 3), (px + slant * 0.2 - 5, py + height * 0.16), (px + slant, py + height * 0.38)],
            ink,
            width / 34,
            alpha=alpha * 0.4,
        )


def mountains(base, height, ink, alpha, width=600, count=4, valley=0.45):
    """A range that dips by `valley` in the middle, where the subject stands."""
    for i in range(count):
        place = (i + chance(-0.2, 0.2)) / (count - 1)
        tall = height * (1 - valley + valley * abs(2 * place - 1)) * chance(0.8, 1.1)
        peak(place * width, base, width / count * chance(1.4, 1.9), tall, ink, alpha)


def birds(x, y, ink, count=4):
    for i in range(count):
        with at(x + i * 24 + chance(-8, 8), y + chance(-22, 22), chance(0.6, 1), chance(-20, 10)):
            wash("M-14-5Q-5-8 0 0Q6-10 16-8Q6-5 0 4Q-5-4-14-5Z", ink, 0.7)


def pine(x, y, scale, ink, needles, flip=False):
    """A pine leaning out to the right of its root."""
    with at(x, y, scale, flip=flip):
        brush("0,0 24,-60 16,-120 66,-170 130,-186", ink, 26, 17, 11, 2)
        brush("22,-70 70,-92 140,-88|20,-124 -8,-168 -4,-206", ink, 10, 6, 1)
        for cx, cy in (
            (70, -96),
            (136, -92),
            (104, -112),
            (64, -180),
            (126, -190),
            (92, -206),
            (-10, -204),
            (26, -220),
        ):
            wash(
                [(cx - 44, cy + 4, True), (cx - 18, cy - 16), (cx + 16, cy - 17), (cx + 46, cy + 4, True)],
                needles,
                0.85,
            )
            line(
                "".join(
                    "M{} {}L{:.0f} {:.0f}".format(cx, cy + 4, *polar(cx, cy + 10, 36, a)) for a in range(200, 345, 20)
                ),
                ink,
                1.2,
                0.7,
            )


def roof(x, y, width, colour, trim):
    """A roof with upturned eaves whose lower edge is centred on (x, y)."""
    with at(x, y, width / 200):
        cut(symmetric("0,-44! 44,-44! 66,-20 92,-14 112,-28! 98,0 70,6! 0,6!"), colour, trim, 2.5)
        line("".join(f"M{i * 12} -40L{i * 19} 3" for i in range(-3, 4)), trim, 1.4, 0.6)


def pagoda(x, y, scale, floors, wall, tiles, trim, window=YELLOW):
    with at(x, y, scale):
        for floor in range(floors):
            half, top = 62 - floor * 8, -78 * floor - 52
            cut(box(-half, top, 2 * half, 52), wall)
            for column in (-0.58, 0, 0.58):
                wash(f"M{column * half - 8:.0f} {top + 46}v-22a8 8 0 0 1 16 0v22Z", window)
            roof(0, top, half * 3.1, tiles, trim)
        strip([(0, top - 16), (0, top - 80)], trim, 12, 0)
        disc(0, top - 36, 9, trim)


def scene(palette, sun=None, x=300, y=230, radius=185, rays=False):
    """The sky and mountains of a card, with a sun or moon of the colour `sun`."""
    zenith, horizon, ink = palette
    wash(box(0, 0, 600, 600), fade(zenith, mix(zenith, horizon, 0.6), horizon, mix(horizon, ink, 0.35)))
    for _ in range(5):
        glow(chance(0, 600), chance(20, 300), chance(140, 260), horizon, 0.3, chance(12, 36))
    if rays:
        for _ in around(x, y, 18):
            wash("0,0! -46,-560! 46,-560!", sun, 0.16)
    if sun:
        glow(x, y, radius * 1.6, sun, 0.6)
        dot(x, y, radius, fade(light(sun, 0.2), sun, (sun, 0.75)))
        line(circle(x, y, radius + 10), sun, 2, 0.7)
    mountains(520, 340, ink, 0.42, count=5)
    glow(300, 480, 420, horizon, 0.6, 70)
    mountains(640, 330, ink, 0.9, valley=0.65)
    birds(30 if chance(0, 1) < 0.5 else 490, 50, ink)


def crag(colour=COAL, y=545):
    """A ledge of rock to stand on."""
    with at(0, y):
        cut("-10,70! -10,30! 70,22! 120,-4! 290,-12! 470,-2! 520,24! 610,34! 610,70!", colour)
        brush("120,4 210,6 300,0|340,8 420,8 490,22|60,36 130,26 180,34|250,34 330,28 400,40", light(colour, 0.3), 5)

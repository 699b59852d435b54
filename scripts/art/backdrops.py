"""Full-screen landscapes, kept calm in the middle so that panels and cards read over them."""
from landscape import birds, mountains, pagoda, pine
from motifs import cloud, sea, spiral, tassel, trigrams, wave, wing
from paper import COAL, GOLD, INK, LACQUER, MINT, ORANGE, PAPER, RED, WHITE, around, at, box, brush, chance
from paper import circle, cut, dark, dot, fade, glow, light, line, mirrored, mix, picture, strip, wash

WIDTH, HEIGHT = 1920, 1080
backdrop = picture("backdrops", WIDTH, HEIGHT)


def _sky(zenith, horizon, ground, stars=50):
    wash(box(0, 0, WIDTH, HEIGHT), fade(zenith, mix(zenith, horizon, 0.5), horizon, ground, dark(ground, 0.4)))
    wash("".join(circle(chance(0, WIDTH), chance(0, 400), chance(0.8, 2.2)) for _ in range(stars)), PAPER, 0.55)
    for _ in range(10):
        glow(chance(0, WIDTH), chance(80, 520), chance(300, 600), light(horizon, 0.2), 0.2, chance(16, 50))


def _moon(x, y, radius, colour):
    glow(x, y, radius * 3, colour, 0.35)
    dot(x, y, radius, fade(light(colour), colour))
    line(circle(x, y, radius + 14), colour, 2, 0.4)


def _ranges(ink, mist, valley=0.7):
    for base, height, alpha, count in ((720, 520, 0.35, 11), (880, 600, 0.6, 9), (1080, 640, 0.95, 8)):
        mountains(base, height, ink, alpha, WIDTH, count, valley)
        for _ in range(4):
            glow(chance(0, WIDTH), base - chance(60, 140), chance(400, 700), mist, 0.22, chance(30, 60))


def _cliff(x, y, ink, flip=False):
    with at(x, y, flip=flip):
        wash(
            "-20,0! 150,-8! 330,6! 372,44! 330,110! 350,190! 290,270! 330,420! 420,560! -20,560!",
            fade(light(ink, 0.08), ink, ink),
        )
        brush(
            "320,30 280,110 296,190|220,24 196,130 220,260|100,30 110,140 70,260|20,8 160,4 320,14",
            light(ink, 0.2),
            7,
            alpha=0.6,
        )


def _crane(x, y, scale):
    with at(x, y, scale, -8):
        wing(0, -6, 0.6, -50, WHITE, COAL)
        line("M-40 10l-90 26M-40 12l-84 38", COAL, 3)
        strip("-70,14 0,0 60,-10 120,-26", WHITE, 6, 44, 14, 12)
        wing(10, 0, 0.66, 10, WHITE, COAL, True)
        brush("122,-27 164,-30", GOLD, 8, 0)
        dot(118, -31, 5, RED)


def _lantern(x, y):
    glow(x, y, 130, ORANGE, 0.45)
    line([(x, 0), (x, y)], INK, 3)
    cut(circle(x, y, 40, 48), RED)
    line(circle(x, y, 18, 48), GOLD, 1.5)
    cut(box(x - 16, y - 54, 32, 10), GOLD)
    cut(box(x - 16, y + 44, 32, 10), GOLD)
    tassel(x, y + 52, 0.9)


@backdrop
def login():
    _sky("#14122a", "#8a3c34", "#2a1826")
    _moon(1440, 300, 170, "#e8763f")
    _ranges("#150f20", "#d98a62")
    _cliff(0, 700, "#120d18")
    pagoda(180, 700, 0.95, 5, LACQUER, "#1d1826", GOLD)
    _cliff(WIDTH, 820, "#120d18", True)
    pine(1860, 830, 1.9, "#0d0a12", "#1a2c2c", True)
    _crane(1400, 300, 0.8)
    _crane(1610, 220, 0.5)
    birds(460, 260, INK, 7)
    for x, y, scale in ((380, 900, 1.6), (130, 1010, 2), (1560, 1000, 1.9), (1290, 440, 0.9), (700, 1070, 1.5)):
        cloud(x, y, scale, "#3a2232", "#b08748", x > 960)


@backdrop
def menu():
    _sky("#0e1526", "#2c4a60", "#14212e", 90)
    _moon(380, 230, 105, "#e9dcb4")
    _ranges("#090f1a", "#6f9aa6")
    _cliff(WIDTH, 720, "#0a0f18", True)
    pagoda(1760, 720, 0.9, 3, "#5c1715", "#141c28", GOLD)
    _cliff(-60, 860, "#0a0f18")
    pine(40, 870, 2, "#070a10", "#14332f")
    _lantern(1700, 130)
    _lantern(1830, 220)
    _crane(520, 250, 0.45)
    for x, y, scale in ((260, 330, 0.9), (1560, 930, 1.5), (1800, 1030, 1.9), (380, 1040, 1.7)):
        cloud(x, y, scale, "#1d3144", "#8f7d4c", x > 960)


@backdrop
def arena_kunlun():
    _sky("#151a2c", "#46566e", "#1b2230")
    _moon(1640, 150, 70, "#e9dcb4")
    _ranges("#0f1420", "#a9bccc", 0.5)
    glow(960, 560, 1000, "#10141d", 0.95, 640)
    wash(circle(960, 550, 740, 470), "#1c2530", 0.72)
    line(circle(960, 550, 740, 470), GOLD, 4, 0.35)
    line(circle(960, 550, 716, 450), GOLD, 1.5, 0.25)
    line(circle(960, 550, 330), "#2f3a44", 3)
    line(circle(960, 550, 220), "#2f3a44", 3)
    trigrams(960, 550, 254, "#2f3a44", 42)
    line("M960 330a110 110 0 0 1 0 220a110 110 0 0 0 0 220", "#2f3a44", 3)
    _cliff(-160, 560, "#0d111a")
    pagoda(90, 560, 0.7, 4, "#5c1715", "#18202c", GOLD)
    _cliff(WIDTH + 170, 600, "#0d111a", True)
    pine(1910, 610, 1.3, "#090c12", "#1b3d38", True)
    for x, y, scale in ((230, 900, 1.5), (110, 1030, 2), (1700, 920, 1.5), (1820, 1040, 2), (330, 130, 1)):
        cloud(x, y, scale, "#2c394c", "#8f8562", x > 960)


@backdrop
def arena_donghai():
    _sky("#081a28", "#1b5560", "#0b2a38")
    _moon(270, 140, 72, "#cfe8d8")
    mountains(380, 260, "#061620", 0.8, WIDTH, 9, 0.8)
    pagoda(1790, 400, 0.7, 3, "#5c1715", "#0e2c34", GOLD)
    sea(370, "#14485a", WIDTH, 110, 11, "#235c68")
    glow(960, 560, 1050, "#071820", 1, 640)
    wash(circle(960, 550, 740, 470), "#0b222c", 0.75)
    line(circle(960, 550, 740, 470), MINT, 4, 0.25)
    line(circle(960, 550, 716, 450), GOLD, 1.5, 0.25)
    for _ in around(960, 550, 8):
        line("0,-70 90,-150 110,-260 40,-340", "#16363f", 4)
        spiral(30, -290, 46, "#16363f", 4, -70)
    for _ in mirrored(960):
        wave(-930, 1070, 2, "#17566a")
        wave(-740, 1100, 1.15, "#124456")
    wash(box(0, 0, WIDTH, HEIGHT), "#06141c", 0.3)

"""Card backs and card packs."""
from beasts import dragon_head
from figures import shaft
from landscape import birds, peak
from motifs import cloud, crescents, flower, leaf, lotus, sawtooth, scales, sparkle, taiji, tassel, trigrams, wave
from paper import BROWN, COAL, GOLD, INDIGO, INK, JADE, LACQUER, ORANGE, PAPER, PINE, PINK, RED, WHITE, YELLOW
from paper import around, at, box, brush, cut, dark, disc, dot, fade, glow, light, line, mirrored, mix, picture
from paper import radial, star, strip, wash

cardback = picture("cardbacks", 500, 700)
pack = picture("packs", 500, 760)


def _rounded(inset, radius):
    width, height = 500 - 2 * (inset + radius), 700 - 2 * (inset + radius)
    arc = f"a{radius} {radius} 0 0 1"
    return f"M{inset + radius} {inset}h{width}{arc} {radius} {radius}v{height}{arc} {-radius} {radius}h{-width}{arc} {-radius} {-radius}v{-height}{arc} {radius} {-radius}Z"


def _back(colour, medallion):
    wash(_rounded(0, 28), INK)
    wash(_rounded(10, 20), radial(light(colour, 0.08), colour, dark(colour, 0.35)))
    scales(250, 56, 10, 23, 20, mix(colour, GOLD, 0.16))
    line(_rounded(14, 18), GOLD, 7)
    line(_rounded(32, 6), GOLD, 2)
    for _ in around(250, 350, 2):
        for _ in mirrored():
            line("M206-250v-56h-56v40h36v-20h-18", GOLD, 5)
            cloud(78, -226, 0.62, dark(colour, 0.2), GOLD)
        cut(star(0, -282, 26, 10, 4), GOLD)
    cut(star(250, 350, 190, 166, 24), GOLD)
    disc(250, 350, 160, medallion, YELLOW)


@cardback
def lacquer():
    _back(LACQUER, COAL)
    trigrams(250, 350, 110, GOLD)
    taiji(250, 350, 84)


@cardback
def jade():
    _back(PINE, "#123830")
    for _ in around(250, 350, 2):
        strip("-76,-20 -40,-84 40,-96 100,-50", ORANGE, 20, 62, 44, 10, edge=GOLD)
        strip("96,-56 130,-30 136,10|96,-56 96,-16 76,6|-30,-66 -16,-40 8,-34", YELLOW, 10, 24, 0)
        crescents("60,-84 10,-98 -34,-86", WHITE, 13, 6)
        dot(-68, -52, 6, INK)
    flower(250, 350, 30, PINK, YELLOW, 6)


@cardback
def starlight():
    _back(INDIGO, "#101a33")
    wash("M290 230A126 126 0 1 0 366 400A104 104 0 0 1 290 230Z", fade(WHITE, GOLD))
    cloud(270, 420, 0.8, INDIGO, WHITE)
    for x, y, radius in ((310, 310, 32), (356, 350, 14), (266, 340, 11), (346, 266, 10)):
        sparkle(x, y, radius, YELLOW)


def _wrapper(colour, medallion):
    cut("24,34! 476,34! 464,380 476,726! 24,726! 36,380", colour, GOLD, 4)
    scales(250, 110, 10, 21, 20, mix(colour, GOLD, 0.2))
    brush("74,100 66,380 74,660", WHITE, 26, alpha=0.12)
    for _ in around(250, 380, 2):
        sawtooth("-228,-346 228,-346", GOLD, 22, 19)
        cut(box(-228, -348, 456, 54), GOLD)
        line("M-220-332H220M-220-320H220M-220-308H220", BROWN, 2, 0.6)
    shaft("250,90 250,200", RED, 10)
    tassel(250, 520, 1.6)
    cloud(136, 590, 0.8, dark(colour), GOLD)
    cloud(364, 590, 0.8, dark(colour), GOLD, True)
    cut(star(250, 350, 196, 176, 16), GOLD)
    disc(250, 350, 168, medallion, YELLOW)


@pack
def shanhai():
    _wrapper(INDIGO, PAPER)
    dot(300, 280, 56, RED)
    for x, width, height, colour in ((170, 130, 150, JADE), (330, 130, 120, JADE), (244, 170, 220, PINE)):
        peak(x, 450, width, height, colour, 1)
    wave(200, 460, 0.66)
    wave(306, 466, 0.56, INDIGO, True)
    birds(150, 270, INK, 3)


@pack
def fengshen():
    _wrapper(LACQUER, COAL)
    glow(250, 350, 160, ORANGE)
    with at(250, 360, 0.92):
        dragon_head(GOLD, RED)


@pack
def rumen():
    _wrapper(PINE, PAPER)
    glow(250, 330, 140, YELLOW)
    leaf(250, 440, 1.8, 78)
    leaf(250, 440, 1.8, -78)
    lotus(250, 420, 1.55)

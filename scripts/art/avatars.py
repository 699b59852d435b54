"""Player portraits, composed for a round frame."""
from beasts import bird_head, dragon_head, serpent, shell, snake_head, tortoise_head
from figures import beard, eye, face, hair, mane, robe, sword
from landscape import BLOSSOM, DAWN, DEEP, MARSH, MIST, NIGHT, STORM, scene
from motifs import beads, crescent, flower, ribbon, scales, wing
from paper import COAL, GOLD, INDIGO, INK, JADE, LACQUER, MINT, ORANGE, PAPER, PINE, PINK, PLUM, RED, WHITE
from paper import YELLOW, at, brush, circle, cut, disc, dot, glow, line, mirrored, picture, star, strip
from paper import symmetric, wash

avatar = picture("avatars", 256, 256)


def _ground(palette, sun):
    with at(0, 0, 256 / 600):
        scene(palette, sun, y=280, radius=220)


def _bust(palette, sun, colour, trim=GOLD):
    _ground(palette, sun)
    with at(128, 190):
        robe(colour, trim, length=200)


@avatar
def wenchang():
    _bust(NIGHT, YELLOW, RED)
    with at(128, 128):
        for _ in mirrored():
            strip("30,-50 66,-56 104,-44", COAL, 6, 14, 22, 12, edge=GOLD)
        face()
        beard(INK, 104)
        cut(symmetric("0,-100 26,-94 32,-66! 44,-58 47,-26! 0,-34"), COAL, GOLD, 2)
        wash(star(0, -54, 14, 6, 5), YELLOW)


@avatar
def xuanwu():
    _ground(DEEP, MINT)
    serpent("40,200 36,110 80,56 150,52", PLUM, YELLOW, 24, 26, 20)
    snake_head(158, 54, 0.7, 14, PLUM)
    shell(128, 206, 100, INDIGO)
    with at(128, 148, 1.02):
        tortoise_head("#4f8a8c")


@avatar
def zhuque():
    _ground(DAWN, WHITE)
    wing(130, 230, 0.7, -10, RED, GOLD)
    wing(110, 230, 0.7, 10, RED, GOLD, True)
    strip("120,270 104,190 116,120", RED, 100, 54, 46)
    scales(108, 180, 3, 5, 9, YELLOW)
    with at(122, 116, 1.25):
        bird_head(RED, YELLOW, ORANGE)


@avatar
def qinglong():
    _ground(MIST, WHITE)
    serpent("110,130 70,200 120,280", JADE, YELLOW, 60, 70, fins=GOLD)
    with at(122, 132, 0.76):
        dragon_head(JADE, INDIGO)


@avatar
def baihu():
    _ground(STORM, GOLD)
    disc(128, 260, 90, WHITE)
    for _ in mirrored(128, 134):
        disc(56, -58, 24, WHITE)
        dot(56, -58, 12, COAL)
    with at(128, 134):
        cut(symmetric("0,-70 52,-58 76,-10 92,20! 74,24! 80,48! 52,52 0,80"), WHITE)
        line("M-18-56H18M-14-44H14M-20-31H20M0-56v25", COAL, 5)
        for _ in mirrored():
            with at(8, -4):
                eye("wild", GOLD)
            brush("78,4 62,12 48,12|72,32 58,32 46,26", COAL, 9, 6, 0)
            wash("12,48! 24,46! 19,70!", GOLD)
            line("0,34 8,46 30,42", COAL, 3)
        wash("-14,20! 14,20! 0,36!", RED)


@avatar
def change():
    _bust(NIGHT, PAPER, PINK, WHITE)
    ribbon("20,230 30,120 70,70", MINT, 14)
    ribbon("236,230 226,120 186,70", MINT, 14)
    with at(128, 134):
        line(circle(0, -84, 24, 22), INK, 16)
        face()
        hair()
        flower(-38, -44, 15, WHITE)
        flower(40, -42, 11, YELLOW, RED)
        wash(crescent(0, -28, 7), RED)
        beads("48,-28 52,30", GOLD, 3, 7)


@avatar
def zhongkui():
    _bust(MARSH, ORANGE, PINE)
    sword(214, 220, 0.7, -8)
    with at(128, 122):
        with at(0, 14, turn=180):
            mane(INK, 50, 9, 190)
        face("#c0503a", "wild", "shout", INK, broad=True)
        cut(symmetric("0,-92 30,-84 38,-58! 52,-30! 0,-38"), INDIGO, GOLD, 2)
        disc(0, -56, 8, RED, GOLD)


@avatar
def yutu():
    _bust(BLOSSOM, YELLOW, JADE, WHITE)
    for _ in mirrored(128, 146):
        strip("18,-30 34,-80 30,-128", WHITE, 20, 40, 30, 6)
        brush("22,-46 33,-80 30,-114", PINK, 16)
    cut(circle(128, 150, 58, 50), WHITE)
    flower(170, 110, 15, RED)
    for _ in mirrored(128, 150):
        glow(36, 18, 18, PINK)
        dot(24, -2, 9, RED)
        dot(21, -5, 3, WHITE)
        line("0,18 6,28 15,24", LACQUER, 2)
        dot(0, 15, 5, PINK)

"""The pictures of the equipment, the artifacts and the heroes."""
from beasts import bird_head
from figures import armour, axe, beast_mask, bow, helmet, horns, mane, pauldrons, shaft, spear, sword
from landscape import BLOSSOM, DAWN, DUSK, EMBER, GLOOM, MIST, NIGHT, NOON, STORM, crag, pagoda, roof, scene
from motifs import beads, cloud, cloud_bank, crescent, crescents, flame, flower, leaf, lotus, motes, ribbon
from motifs import sawtooth, sea, sparkle, talisman, tassel, wing
from paper import BROWN, COAL, GOLD, INDIGO, INK, JADE, LACQUER, MINT, ORANGE, PAPER, PINE, PINK, PLUM, RED
from paper import STEEL, WHITE, YELLOW, around, at, box, brush, chance, circle, cut, disc, dot, fade, glow, line
from paper import mirrored, mix, picture, polar, star, strip, symmetric, wash

card = picture("cards", 600, 600)


@card
def chuanyungong():
    scene(NOON, YELLOW, 330, 260, rays=True)
    cloud(450, 130, 1.2, flip=True)
    brush("400,220 520,110", WHITE, 40, 0)
    bow(350, 270, 1.5, -40, 150)
    cloud_bank()
    tassel(356, 286, 1.1, 0, JADE)


@card
def qixingjian():
    scene(NIGHT, "#8fb4d8", y=280, rays=True)
    ribbon("190,490 120,440 150,360 90,290", RED, 24)
    with at(216, 450, turn=28):
        glow(0, -230, 90, WHITE, 0.8, 260)
        sword(0, 0, 1.8)
        for i in range(7):
            dot((-8, 8)[i % 2], -110 - i * 44, 7, RED)
            sparkle((-8, 8)[i % 2], -110 - i * 44, 15, YELLOW)
    motes()
    cloud(450, 530, 1.3, "#2f466b", GOLD, True)


@card
def jiezhi():
    scene(MIST, WHITE, y=290, rays=True)
    line(circle(300, 360, 116), BROWN, 48)
    line(circle(300, 360, 116), GOLD, 42)
    beads([polar(300, 360, 116, a) for a in range(-40, 221, 20)], WHITE, 6, 15)
    for _ in mirrored(300, 244):
        leaf(30, 0, 1.7, 96)
        leaf(30, -10, 1.5, 56, "#8cc060")
    glow(300, 200, 150, MINT)
    cut(star(300, 206, 88, 74, 10), GOLD)
    cut(circle(300, 206, 62, 66), "#2fb584", WHITE)
    wash(crescent(300, 206, 46, -130), WHITE)
    motes(JADE)
    sea(570, JADE, rows=2)


@card
def huangjinjia():
    scene(EMBER, RED, y=270, rays=True)
    crag()
    shaft("300,200 300,550", BROWN, 20)
    with at(300, 216, 1.36):
        armour(GOLD, LACQUER, YELLOW)
        pauldrons(GOLD, YELLOW)
        with at(0, -38, 0.72):
            dot(0, -4, 44, INK)
            helmet()
    sparkle(200, 210, 36)
    sparkle(400, 440, 28)


@card
def fenghuolun():
    scene(NIGHT, "#b04a34", y=290, radius=200)
    for x, y, scale in ((400, 190, 0.85), (246, 360, 1.25)):
        with at(x, y, scale):
            for _ in around(0, 0, 10):
                flame(0, -76, 0.72, 48)
            dot(0, 0, 80, LACQUER)
            for _ in around(0, 0, 6):
                strip("0,0 16,-40 0,-78", YELLOW, 18, 14, 6)
            line(circle(0, 0, 80), GOLD, 20)
            beads([polar(0, 0, 80, a) for a in range(0, 361, 30)], RED, 4, 17)
            disc(0, 0, 20, JADE, GOLD)
    cloud(470, 560, 1.2, WHITE, ORANGE, True)


@card
def shoumiandun():
    scene(DAWN, RED, y=280, radius=205)
    spear(130, 150, -34)
    spear(470, 150, 34)
    crag(BROWN, 570)
    with at(300, 320):
        cut(star(0, 0, 196, 150, 14), STEEL)
        cut(circle(0, 0, 160), PINE, GOLD, 10)
        beads([polar(0, 0, 140, a) for a in range(0, 361, 30)], GOLD, 5, 25)
        beast_mask(0, 6, 1.15, "#5fb09a")


@card
def danlu():
    scene(GLOOM, "#c8553a", y=270)
    crag()
    cloud(150, 150, 0.9, PAPER, PLUM, True)
    cloud(450, 190, 0.8, PAPER, PLUM)
    with at(300, 370):
        for _ in mirrored():
            strip("70,90 112,130 100,176", GOLD, 50, 30, 34)
            line("110,-30 166,-56 160,-120 184,-140", GOLD, 18)
        strip("0,100 0,186", GOLD, 50, 32)
        cut(symmetric("0,-80! 100,-80! 140,0 104,96 0,126"), "#3f6f66", GOLD, 5)
        sawtooth("104,-72 -104,-72", GOLD, 22, 10)
        disc(0, 30, 60, INK, GOLD)
        flame(0, 78, 0.76)
        cut(box(-64, -150, 128, 60), LACQUER, GOLD)
        beads("-36,-112 36,-112", YELLOW, 10, 3)
        roof(0, -82, 260, "#3f6f66", GOLD)
        roof(0, -156, 190, "#3f6f66", GOLD)
    glow(300, 120, 100, YELLOW)
    disc(300, 120, 28, YELLOW, WHITE)
    sparkle(300, 120, 24)


@card
def zhenyaota():
    scene(STORM, "#f0d890", y=250, rays=True)
    crag()
    pagoda(300, 545, 1.08, 5, RED, INDIGO, GOLD)
    for _ in mirrored(300):
        beads("50,200 130,330 290,420", STEEL, 6, 26)
        talisman(134, 376, 0.7, -8)
        flame(190, 560, 0.8, 20, (PLUM, PINK, WHITE))


@card
def pantaoshu():
    scene(BLOSSOM, WHITE, y=250)
    strip("310,580 270,460 320,350 290,230|300,400 200,330 150,240|314,350 400,300 450,210", BROWN, 66, 42, 26, 8)
    for _ in range(34):
        leaf(
            *polar(300, 270, chance(50, 170), chance(160, 380)),
            0.95,
            chance(-100, 100),
            mix(PINE, "#8cc060", chance(0, 1))
        )
    for x, y, scale in ((160, 300, 1), (300, 180, 1.25), (436, 290, 1.05), (200, 160, 0.62), (410, 150, 0.62)):
        with at(x, y, scale):
            glow(0, 0, 80, YELLOW)
            cut("4,-62! 44,-22 48,24 20,46 0,42! -22,46 -50,20 -40,-24", fade(RED, PINK, PAPER), LACQUER, 1.5)
            brush("2,-52 -14,-6 0,40", RED, 4)
    for _ in range(12):
        flower(chance(80, 520), chance(330, 500), chance(7, 13), WHITE, RED)
    cloud_bank(edge=PINK)


@card
def fengshenbang():
    scene(NIGHT, YELLOW, y=280, rays=True)
    ribbon("70,200 110,330 70,440 130,520", RED)
    ribbon("530,200 490,330 530,440 470,520", RED)
    cut("160,110! 440,110! 432,300 446,490! 154,490! 168,300", GOLD, LACQUER, 10)
    cut(box(192, 144, 216, 312), PAPER)
    line("M222 290v60m0 16v60M262 290v30m0 16v90M300 290v84m0 16v36M338 290v46m0 16v74M378 290v70m0 16v50", COAL, 8)
    disc(300, 212, 52, RED, GOLD)
    lotus(300, 238, 0.5, GOLD)
    for y in (104, 496):
        shaft([(136, y), (464, y)], LACQUER, 28)
        disc(130, y, 20, JADE, GOLD)
        disc(470, y, 20, JADE, GOLD)
    cloud_bank(y=596)


@card
def jinwu():
    scene(DUSK, YELLOW, y=290, radius=165, rays=True)
    for _ in around(300, 290, 9):
        cut(star(0, -226, 40, 27, 10), ORANGE)
        dot(0, -226, 22, YELLOW)
    wing(316, 300, 0.9, -4, COAL, COAL)
    wing(284, 300, 0.9, 4, COAL, COAL, True)
    line("M280 370l-24 70-18 10m18-10 6 20M300 380v76l-14 14m14-14 14 14M320 370l24 70 18 10m-18-10-6 20", RED, 8)
    strip("300,400 300,310 300,210", COAL, 30, 96, 40)
    crescents("300,260 300,370", GOLD, 15, 6)
    with at(304, 200, 1.15):
        bird_head(COAL, RED, ORANGE)


@card
def chiyou():
    scene(EMBER, RED, y=250, rays=True)
    spear(110, 170, -20, prongs=True)
    axe(470, 330, 1.1, 14)
    with at(300, 400, 1.7):
        armour(PINE, COAL)
        pauldrons("#3f6f66")
    with at(300, 260, 1.25):
        mane(RED, 80)
        horns(GOLD, "50,-50 104,-76 122,-124 100,-170", 40)
        beast_mask(0, 0, 1, "#5f9a86", ORANGE)
    cloud_bank("#3a1a20", ORANGE, 596)

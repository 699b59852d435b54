"""The pictures of the spells and secrets."""
from beasts import monkey_head, serpent, shell, skull
from figures import arm, beast_mask, coronet, eye, face, hair, helmet, horns, robe, shaft, sleeve, spear
from landscape import BLOSSOM, DAWN, DEEP, DUSK, EMBER, GLOOM, MARSH, MIST, NIGHT, NOON, STORM, crag, scene
from motifs import beads, bolt, butterfly, cloud, cloud_bank, crescents, fire_bank, flame, flower, leaf, lotus
from motifs import motes, ribbon, sawtooth, sea, sparkle, spiral, taiji, talisman, tassel, trigrams
from paper import AZURE, BROWN, COAL, GOLD, INDIGO, INK, JADE, LACQUER, MINT, ORANGE, PAPER, PINE, PINK, PLUM
from paper import RED, SKIN, STEEL, WHITE, YELLOW, along, around, at, box, brush, chance, circle, cut, disc, dot
from paper import fade, glow, line, mirrored, mix, picture, points, polar, star, strip, symmetric, wash

card = picture("cards", 600, 600)
FIVE_COLOURS = (RED, YELLOW, JADE, AZURE, WHITE)


@card
def nvwashi():
    scene(BLOSSOM, WHITE, y=270, rays=True)
    ribbon("60,380 150,440 330,400 480,300 530,180", JADE)
    lotus(300, 540, 1.7)
    with at(300, 260, turn=10):
        rim = points("0,-160 110,-70 96,84 -20,146 -116,30 -84,-96")
        heart = points("0,-66 50,-26 42,40 -8,62 -52,12 -38,-42")
        for i in range(6):
            cut(
                [(*p[:2], True) for p in (rim[i - 1], rim[i], heart[i], heart[i - 1])],
                (*FIVE_COLOURS, ORANGE)[i],
                PAPER,
            )
        cut([(*p[:2], True) for p in heart], PINK, WHITE)
        sparkle(0, -4, 52)
    motes(WHITE)


@card
def moren():
    scene(EMBER, ORANGE, y=280)
    crag()
    cut("130,430! 420,390! 480,440! 470,540! 140,550!", "#59616e")
    cut("130,430! 420,390! 480,440! 190,484!", "#8d97a3")
    crescents("220,516 430,486", STEEL, 12, 7)
    with at(310, 310, turn=42):
        cut("-24,-130! 34,-130! 46,30 36,150 -20,250! -40,170! -22,150! -26,20", STEEL)
        brush("30,-126 38,30 28,146 -18,242", WHITE, 16, 18, 14, 0)
        line("-8,-110 -6,20 -8,120", INDIGO, 4)
        shaft("4,-136 4,-226", LACQUER, 24)
        cut(circle(4, -134, 52, 13), GOLD)
        line(circle(4, -246, 20), GOLD, 9)
    ribbon("480,130 520,190 490,260 540,340", RED)
    for _ in around(262, 420, 9, -80, 170):
        brush([(0, -24), (2, -70), (8, -chance(110, 190))], YELLOW, 7)
    glow(262, 420, 90, YELLOW)
    sparkle(262, 420, 56)


@card
def kuangbao():
    scene(DUSK, YELLOW, y=290, rays=True)
    for _ in around(300, 320, 9, -120, 240):
        flame(0, -110, 1.15)
    with at(300, 320, 2.7):
        horns(PAPER, "24,-40 46,-54 52,-74 44,-96", 18)
        face(RED, "wild", "fangs", WHITE, YELLOW, True)
        spiral(0, -38, 11, GOLD, 2.5)
        strip("-30,52 -38,70|0,58 0,84|30,52 38,70", INK, 22, 0)
    fire_bank()


@card
def chanrao():
    scene(MARSH, "#e6e6a8", y=270)
    crag("#16241c")
    spear(300, 170, 8, 380, colour=BROWN)
    for curve, colour in (
        ("130,600 170,470 390,420 400,340 200,300 220,210 370,200 420,130", PINE),
        ("470,600 430,500 210,440 180,370 380,290 350,240 190,170 160,100", "#5f9c4a"),
    ):
        sawtooth(curve, LACQUER, 30, 30)
        strip(curve, colour, 48, 36, 28, 18, 2)
        crescents(curve, MINT, 6, 34)
        for x, y, heading, _ in list(along(curve, 8))[1:]:
            leaf(x, y, 0.8, heading + chance(10, 40), "#8cc060")
    flower(196, 372, 32, PINK)
    flower(398, 344, 27, WHITE, RED)
    flower(372, 200, 22, PINK)


@card
def diemeng():
    scene(GLOOM, "#f6d9d0", y=250)
    motes(WHITE, 22)
    butterfly(300, 240, 1.45, -14, AZURE)
    butterfly(480, 420, 0.42, 30, PINK)
    butterfly(110, 100, 0.36, -30, ORANGE)
    with at(230, 490, 0.95, -62):
        disc(0, -74, 20, INK)
        face(mood="shut")
        hair()
    cut("270,470! 350,450 440,480 520,560! 260,570!", PAPER, GOLD)
    flower(350, 496, 16, AZURE)
    cloud_bank("#8f6fa8", WHITE, 590)


@card
def hengsao():
    scene(DUSK, YELLOW, y=230, rays=True)
    for i in range(5):
        with at(90 + i * 104, 520, 0.72, -34 + i * 9):
            spear(-70, -110, -10, 240)
            disc(0, 120, 74, INDIGO, GOLD)
            face(mood="wild", mouth="shout")
            helmet(STEEL)
    brush("30,200 110,350 300,396 470,310 520,110", WHITE, 0, 26, 54, 50, 0)
    brush("24,280 130,400 330,426 520,330|110,220 190,316 330,330 440,260", RED, 12)
    with at(300, 240, 1.05, 52):
        shaft("0,-30 0,260", PINE, 16)
        cut("-18,-30! -22,-110 -50,-130! -26,-146 -30,-200 -60,-270! 24,-200 46,-110 24,-30!", STEEL)
        brush("22,-34 38,-110 18,-194 -54,-262", WHITE, 14)
        spiral(6, -90, 20, JADE, 4)
        beast_mask(0, -24, 0.36, GOLD)
        tassel(14, 0, 1.2, -56)


@card
def butian():
    scene(NIGHT, YELLOW, 330, 130, 120, True)
    cut("100,-10! 190,40! 220,20! 300,90! 350,40! 420,70! 500,-10!", fade(RED, ORANGE), YELLOW)
    for i, colour in enumerate(FIVE_COLOURS):
        cut(star(*polar(330, 200, 112, -150 + i * 30), 32, 26, 3), colour, PAPER)
    ribbon("70,380 130,270 220,300 400,340 500,280 530,170", PINK, 26)
    serpent("306,390 300,480 200,530 120,480 160,430", RED, YELLOW, 76, 84, 54, 30, 0)
    with at(316, 306, 0.86, 6):
        strip("-10,-80 -80,-20 -110,60 -190,90", INK, 70, 60, 0)
        robe(WHITE, GOLD, -20, 190)
        arm("-54,24 -96,-40 -80,-130", SKIN, width=28)
        arm("54,24 96,-40 78,-132", SKIN, width=28)
        with at(0, -60, 1.05, -10):
            face(mood="shut")
            hair()
            coronet()
    cloud(450, 550, 1.3, "#7f9dbd", WHITE, True)
    cloud(120, 596, 1.1, "#7f9dbd", WHITE)


@card
def shidai():
    scene(NOON, WHITE, y=270)
    crag(BROWN)
    shaft("130,500 110,130", BROWN)
    cut("110,130! 190,130 270,160! 200,200 120,250!", RED, GOLD)
    flower(166, 178, 22, GOLD, RED)
    cloud(470, 150, 1, WHITE, STEEL, True)
    flame(410, 290, 1.35, 56)
    with at(270, 390, turn=-34):
        disc(-158, 0, 22, GOLD)
        cut("-130,-54 -150,0 -130,54 -90,60! 160,42! 160,-42! -90,-60!", "#3f6f66")
        brush("-110,-36 20,-32 150,-24", MINT, 9)
        for x, half in ((-90, 64), (10, 57), (150, 54)):
            cut(box(x, -half, 22, 2 * half), GOLD)
        spiral(92, 4, 26, GOLD, 4)
    strip("270,440 110,530", LACQUER, 50, 30)
    line(circle(270, 462, 74), INK, 24)
    line(circle(270, 462, 74), RED, 16)
    cut(star(270, 462, 70, 16, 8), GOLD)
    disc(270, 462, 16, LACQUER)
    for x, y in ((420, 522), (468, 526), (444, 484)):
        disc(x, y, 25, COAL, STEEL)


@card
def zhangxinlei():
    scene(STORM, "#a7c4f0", y=250, rays=True)
    for _ in around(300, 330, 5, -70, 140):
        bolt(0, -190, 0.95, 168)
    strip("300,620 300,460", SKIN, 130, 104)
    strip(
        "250,350 222,270 210,216|282,340 272,250 270,176|318,340 326,250 332,186|346,360 372,290 388,240|250,420 196,380 160,336",
        SKIN,
        44,
        38,
        28,
    )
    for x, y in ((210, 216), (270, 176), (332, 186), (388, 240), (160, 336)):
        dot(x, y + 1, 14, SKIN)
    wash("300,316 366,336 368,420 340,476 262,476 226,410 232,336", SKIN)
    glow(298, 392, 110, AZURE)
    disc(298, 392, 46, INDIGO, YELLOW)
    bolt(296, 390, 0.36)
    cut("214,500! 300,516 386,500! 430,610! 170,610!", INDIGO, GOLD, 6)
    sawtooth("384,510 300,526 216,510", GOLD, 20, 9)
    cloud(90, 560, 1, "#57518a", WHITE)
    cloud(510, 560, 1, "#57518a", WHITE, True)


@card
def zhenhuo():
    scene(NIGHT, "#f09a4a", y=250)
    flame(200, 330, 1.5, -26, (INDIGO, AZURE, WHITE))
    flame(420, 340, 1.5, 30, (PLUM, PINK, WHITE))
    flame(316, 310, 2.1, 4)
    motes()
    with at(290, 430, 0.95, 14):
        cut(symmetric("0,-130! 20,-130! 20,-104 54,-66 32,-16 92,40 76,118 0,140"), RED, GOLD)
        strip("-34,-16 0,-10 34,-16", GOLD, 14, 14)
        taiji(0, 60, 40)
        tassel(34, -14, 1.1, -50, YELLOW)
        cut(circle(0, -130, 28, 9), GOLD)
    cloud_bank("#2f466b", GOLD, 596)


@card
def yizhi():
    scene(DUSK, RED, y=270, rays=True)
    cut("100,440! 500,440! 440,530 370,560! 230,560! 160,530", WHITE, AZURE)
    wash(circle(300, 440, 200, 30), INDIGO)
    line(circle(300, 440, 200, 30), WHITE, 8)
    crescents("170,496 300,516 430,496", AZURE, 15, 8)
    for x, y, scale, turn in ((236, 300, 1.1, -18), (410, 170, 0.72, 24)):
        with at(x, y, scale, turn):
            cut("0,-104! 92,-54! 0,-4! -92,-54!", WHITE)
            cut("-92,-54! 0,-4! 0,104! -92,54!", PAPER)
            cut("92,-54! 0,-4! 0,104! 92,54!", "#d8c8a8")
            wash(circle(0, -54, 28, 17), RED)
            beads("-70,-14 -22,62", INK, 10, 3)
            beads("24,20 24,66", RED, 9, 2)
            beads("68,-14 68,38", RED, 9, 2)
    for x, y in ((120, 150), (470, 340), (270, 100)):
        disc(x, y, 26, YELLOW, BROWN)
        wash(box(x - 8, y - 8, 16, 16), LACQUER)


@card
def tianji():
    scene(NIGHT, "#35568a", y=290, radius=200)
    motes(WHITE, 26)
    dipper = "110,130 190,96 256,112 320,130 360,180 460,160 470,80"
    line([(*p[:2], True) for p in points(dipper)], YELLOW, 2)
    for x, y, _ in points(dipper):
        glow(x, y, 34, YELLOW)
        sparkle(x, y, 19)
    glow(300, 360, 230, MINT)
    shell(300, 360, 140, BROWN)
    line("M300 250l-10 50 22 40-16 50 12 70M312 340l50-20 30 14M296 390l-54 6-26 26", YELLOW, 6)
    cloud_bank("#2f466b", GOLD, 590)
    for x, y in ((150, 490), (300, 530), (450, 490)):
        disc(x, y, 36, GOLD, YELLOW)
        wash(box(x - 10, y - 10, 20, 20), INK)


@card
def taijitu():
    scene(MIST)
    with at(300, 300, turn=-8):
        cut("-200,-190! 0,-176 200,-190! 200,190! 0,204 -200,190!", PAPER, JADE, 14)
        glow(0, 0, 190, GOLD)
        trigrams(0, 6, 132, LACQUER, 24)
        taiji(0, 6, 108, 30)
        for x in (-208, 208):
            shaft([(x, -216), (x, 216)], LACQUER, 26)
            disc(x, -220, 17, GOLD)
            disc(x, 220, 17, GOLD)
    cloud_bank(y=596)


@card
def zhenjiu():
    scene(GLOOM, "#7a3f8c", y=250)
    crag("#251832")
    brush("260,270 220,200 270,140 230,60|330,270 370,210 330,150 360,90", "#7fdc5a", 30, alpha=0.8)
    skull(296, 150, 0.95, 8)
    with at(300, 380):
        strip("-44,50 -60,110 -92,166|44,50 60,110 92,166|0,60 0,120 0,176", GOLD, 34, 22, 4)
        line("66,-50 122,-36 118,24 62,36", GOLD, 14)
        cut("-170,-120! -80,-96 60,-96 140,-116! 76,-56 68,40 0,76 -68,40 -76,-50", GOLD)
        wash(circle(-4, -98, 96, 12), "#7fdc5a")
        beast_mask(0, 0, 0.5, "#9a7a34", MINT)
        strip("-160,-116 -176,-70 -172,-20", "#7fdc5a", 10, 6, 14)
        dot(-172, 6, 9, "#7fdc5a")
    with at(372, 290, turn=30):
        cut("0,0! 34,-80 26,-170 0,-220! -26,-170 -30,-80", PLUM, PINK)
        line("0,30 0,-200", PAPER, 3)
        disc(0, -150, 15, JADE, YELLOW)


@card
def jingu():
    scene(BLOSSOM, WHITE, y=280)
    for radius in (215, 250):
        beads([polar(300, 280, radius, a) for a in range(0, 361, 30)], LACQUER, 5, 40)
    with at(300, 350, 2.2):
        monkey_head("#c98a3a")
        strip("-64,-26 -34,-40 -4,-38|64,-26 34,-40 4,-38", YELLOW, 11, 11)
        for _ in mirrored():
            spiral(14, -50, 14, BROWN, 9, 110)
            spiral(14, -50, 14, YELLOW, 6, 110)
            bolt(78, -72, 0.26, 30, RED)
    cloud_bank(y=580)


@card
def jinzhong():
    scene(NIGHT, "#6fb0a8", y=290, radius=210, rays=True)
    line(circle(300, 104, 28), GOLD, 15)
    with at(300, 300):
        cut(symmetric("0,-176 70,-160 108,-90 120,60 168,170! 110,158 60,186! 0,166"), GOLD, BROWN)
        brush("-56,-140 -88,-60 -98,70", WHITE, 14, alpha=0.7)
        line("-104,-94 0,-80 104,-94", BROWN, 5)
        sawtooth("126,96 0,110 -126,96", LACQUER, 26, 11)
        beads("-76,-122 0,-112 76,-122", BROWN, 6, 7)
        dot(0, 10, 74, LACQUER)
        line(circle(0, 10, 64), YELLOW, 3)
        lotus(0, 42, 0.66, ORANGE)
        for _ in mirrored():
            brush("150,-120 180,-30 184,60|186,-130 218,-40 222,40", WHITE, 9)
    cloud_bank()


@card
def sadou():
    scene(NOON, YELLOW, 330, 250)
    crag("#4f6a3c")
    with at(120, 80, 1.7, 14):
        sleeve("-70,-10 -20,10 30,16", INDIGO, drop=80)
    for x, y, _, t in along("230,140 340,160 420,250 450,360", 8):
        glow(x, y, 30, WHITE)
        disc(x + chance(-30, 30), y + chance(-20, 20), 9 + 9 * t, "#9cc45a")
    for x, y, scale in ((170, 460, 0.95), (440, 476, 0.8), (304, 440, 1.25)):
        spear(x + 62 * scale, y - 70 * scale, 4, 150)
        with at(x, y, scale):
            cut(circle(0, 14, 48, 62), "#9cc45a")
            cut("-72,-16! 0,-76! 72,-16!", GOLD)
            strip("-46,42 0,52 46,42", RED, 12, 12)
            for _ in mirrored(0, 10, 0.8):
                eye("stern")


@card
def bajiaoshan():
    scene(DAWN, WHITE, y=260)
    fire_bank()
    for x, y, radius in ((470, 130, 60), (510, 300, 46), (110, 150, 44)):
        spiral(x, y, radius, AZURE, 8, 90)
        brush([(x, y + radius), (x - 80, y + radius + 10), (x - 170, y + radius - 10)], AZURE, 8, 6, 0)
    with at(250, 430, turn=18):
        cut(
            symmetric("0,-350! 70,-366 130,-310 138,-240! 110,-226! 140,-200 116,-110! 92,-108! 100,-80 0,0!"),
            "#3f9c5c",
            GOLD,
            5,
        )
        for _ in mirrored():
            brush(
                "0,-40 44,-70 84,-112|0,-100 60,-140 116,-190|0,-160 60,-204 118,-262|0,-220 50,-270 96,-322|0,-280 26,-316 48,-346",
                MINT,
                7,
            )
        strip("0,100 0,-100 0,-340", GOLD, 20, 13, 2)
        disc(0, 0, 20, RED, GOLD)
        tassel(0, 96, 1, -50)


@card
def tishen():
    scene(DUSK, PAPER, y=260)
    crag("#3a1c22")
    shaft("300,300 300,550", BROWN, 18)
    for curve in ("300,300 130,290", "300,300 470,286", "296,360 226,510", "304,360 376,510", "300,250 300,410"):
        strip(curve, GOLD, 70, 44, 66)
        (ax, ay, _), (bx, by, _) = points(curve)
        for offset in (-18, -6, 8, 20):
            brush(
                [(ax, ay + offset), (bx + offset + (bx - ax) * 0.1, by + offset * 1.6)],
                mix(BROWN, YELLOW, chance(0.2, 1)),
                4,
            )
    strip("186,268 186,320|414,266 414,316|258,376 342,376", RED, 13, 13)
    cut(star(300, 130, 56, 24, 9), GOLD)
    disc(300, 196, 64, "#e6c878")
    line("M256 184l22 22m0-22-22 22M324 184l22 22m0-22-22 22", INK, 6)
    talisman(302, 320, 0.95, 5)
    for x, y, turn in ((226, 290, -56), (350, 440, 70), (346, 160, 48)):
        with at(x, y, turn=turn):
            shaft("0,0 0,-120", COAL, 6)
            cut("0,-86! 14,-106! 14,-136! 0,-120! -14,-136! -14,-106!", WHITE)


@card
def leizhen():
    scene(STORM)
    glow(300, 330, 300, AZURE)
    cut(star(300, 340, 215, 215, 4), INDIGO, GOLD, 8)
    cut(star(300, 340, 118, 118, 4), LACQUER, GOLD)
    trigrams(300, 340, 138, YELLOW, 28)
    taiji(300, 340, 74)
    bolt(300, 170, 1.5, -6, WHITE)
    bolt(120, 200, 1, -30)
    bolt(480, 200, 1, 14)
    cloud(150, 50, 1.4, "#3b3666", "#c9c2f0")
    cloud(450, 44, 1.4, "#3b3666", "#c9c2f0", True)


@card
def kunxian():
    scene(NOON, PINK, y=280)
    with at(300, 250, 1.05, 8):
        robe(INDIGO, PAPER, -30, 290)
        with at(0, -60, 1.05, 14):
            disc(0, -74, 20, INK)
            face(mood="stern", mouth="firm")
            hair()
            coronet(JADE, GOLD, -66)
    for curve in (
        "80,120 140,240 230,290 366,320",
        "226,330 290,356 366,356",
        "216,374 280,402 364,396",
        "200,426 290,450 420,400 490,280 450,190 500,110",
    ):
        strip(curve, YELLOW, 22, 22)
        crescents(curve, BROWN, 8, 7 * len(points(curve)) - 10)
    tassel(80, 124, 1, 150)
    tassel(500, 114, 1, -150)
    cloud_bank(y=590)


@card
def huanhun():
    scene(DEEP, "#d8f0dc", y=240, radius=150)
    sea(500, "#1f6470", rows=4)
    glow(300, 330, 240, YELLOW, 0.7)
    lotus(300, 520, 1.9)
    flame(300, 400, 1.7, 0, (ORANGE, YELLOW, WHITE))
    cut("236,396! 364,396! 336,436 264,436", GOLD)
    lotus(300, 530, 1.05)
    for x, y, flip in ((150, 190, False), (460, 140, True)):
        with at(x, y, flip=flip):
            wash("0,-44 36,-20 30,40 40,100 80,140! 4,110 -34,40 -34,-20", MINT, 0.9)
            beads("-6,-8 18,-8", PINE, 5, 2)
            dot(7, 12, 4, PINE)
    lotus(90, 530, 0.45)
    lotus(520, 510, 0.4)

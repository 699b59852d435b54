"""The pictures of the character cards."""
from beasts import bird_head, bull_head, dragon_head, fox_head, monkey_head, serpent, shell, skull, snake_head
from beasts import tortoise_head
from figures import arm, armour, axe, beard, beast_mask, belt, bow, coronet, crown, eye, face, hair, helmet, horns
from figures import leg, mane, pauldrons, robe, shaft, sleeve, spear, torso
from landscape import DAWN, DEEP, DUSK, EMBER, GLOOM, MARSH, MIST, NIGHT, NOON, STORM, crag, mountains, pagoda, pine
from landscape import roof, scene
from motifs import GHOST_FIRE, beads, bolt, cloud, cloud_bank, crescent, crescents, fire_bank, flame, flower, leaf
from motifs import lotus, motes, ribbon, sawtooth, scales, sea, spiral, taiji, talisman, tassel, trigrams, wave
from motifs import wing
from paper import AZURE, BROWN, COAL, GOLD, INDIGO, INK, JADE, LACQUER, MINT, ORANGE, PAPER, PINE, PINK, PLUM
from paper import RED, SKIN, STEEL, TAN, WHITE, YELLOW, along, around, at, box, brush, circle, cut, disc, dot
from paper import fade, glow, line, mirrored, picture, star, strip, symmetric, tapered, wash

card = picture("cards", 600, 600)


@card
def tianbing():
    scene(NOON, WHITE)
    pagoda(505, 400, 0.6, 3, "#9db7c4", "#5c86a0", PAPER, WHITE)
    spear(160, 130, -3)
    with at(300, 262, 1.12):
        leg("-30,190 -50,250 -56,310", INDIGO, toe=-1)
        leg("30,190 50,250 56,310", INDIGO)
        armour("#7f97ad")
        arm("-70,30 -104,84 -116,52", INDIGO)
        pauldrons("#7f97ad")
        with at(0, -56):
            face(mood="stern", mouth="firm")
            helmet(STEEL)
        with at(86, 130, turn=6):
            cut(symmetric("0,-106! 30,-88 68,-92! 64,30 40,92 0,126!"), RED, GOLD, 7)
            beads("-48,-70 -46,30 0,104 46,30 48,-70", YELLOW, 3.5, 19)
            taiji(0, -4, 32)
    cloud_bank()


@card
def leizhenzi():
    scene(STORM, "#b9b2e6", y=250)
    bolt(90, 420, 1.1, 12)
    bolt(520, 440, 1, -10)
    wing(330, 270, 1.1, -12, INDIGO, GOLD)
    wing(270, 270, 1.1, 12, INDIGO, GOLD, True)
    with at(300, 262, 0.98, 6):
        leg("-28,170 -84,204 -52,270", RED, toe=-1)
        leg("28,170 52,240 92,290", RED)
        torso(AZURE, GOLD, LACQUER)
        shaft("-170,190 170,-10", GOLD, 13)
        disc(170, -10, 30, GOLD)
        spiral(170, -10, 20, LACQUER)
        arm("-70,30 -116,86 -100,140", AZURE, AZURE)
        arm("70,30 104,92 108,36", AZURE, AZURE)
        with at(0, -62, 1.1, -8):
            mane(RED, 58, 9, 190)
            face(AZURE, "wild", "firm", WHITE, YELLOW)
            cut(symmetric("0,10! 14,22 24,32! 10,50 0,72!"), YELLOW)
            line("-20,33 0,42 20,33", BROWN, 2)
            coronet(y=-40)
    cloud_bank("#57518a", "#c9c2f0", 590)


@card
def houyi():
    scene(DUSK, YELLOW, 470, 110, 66, True)
    for x, y, radius in ((90, 80, 26), (200, 46, 18), (340, 50, 22), (545, 270, 24), (60, 220, 16)):
        wash(star(x, y, radius * 1.5, radius, 12), ORANGE)
        dot(x, y, radius * 0.9, YELLOW)
    wing(474, 112, 0.22, 0, INK, INK)
    wing(466, 112, 0.22, 0, INK, INK, True)
    brush("470,86 470,116 470,150", INK, 16)
    crag("#3a1c22", 560)
    with at(256, 268):
        cut("-40,0! -120,30 -196,20! -164,90 -206,170! -120,170 -40,140!", PINE, GOLD)
        crescents("-70,70 -130,90 -170,140", GOLD, 10, 6)
        leg("-28,170 -74,220 -116,268", PAPER, toe=-1)
        leg("28,170 98,190 104,262", PAPER)
        torso(TAN, ORANGE)
        strip("-60,12 0,60 52,108", PINE, 22, 22, edge=GOLD)
        with at(-6, -62, 1.05, -10):
            strip("-20,-44 -76,-50 -110,-20 -150,-36", INK, 30, 30, 0)
            face(TAN, "stern", "firm", RED)
            hair()
            disc(-4, -76, 20, INK)
            strip("-47,-24 0,-38 47,-24", RED, 12, 12)
            ribbon("-44,-26 -84,-4 -120,10", RED, 14)
        bow(178, -34, 1.1, -22, 140)
        arm("70,28 122,2 172,-30", TAN, TAN)
        arm("-68,30 -64,66 28,28", TAN, TAN)


@card
def jiangziya():
    scene(MIST, GOLD)
    trigrams(300, 230, 140, BROWN)
    pine(-10, 470, 0.9, "#22363a", PINE)
    line("470,70 520,200 516,470", WHITE, 1.5)
    strip("400,430 432,240 470,66", BROWN, 10, 3)
    with at(295, 262, 1.05):
        robe(PAPER, INDIGO, -14, sash=GOLD)
        sleeve("58,28 92,90 110,62", PAPER, INDIGO)
        sleeve("-58,28 -96,70 -134,30", PAPER, INDIGO)
        with at(-150, 26, turn=-8):
            cut(box(-36, 0, 72, 170), YELLOW, RED, 5)
            line("M-16 24v40m0 14v60M0 24v70m0 14v40M16 24v24m0 14v76", LACQUER, 5)
            shaft("-46,0 46,0")
            shaft("-46,172 46,172")
        with at(0, -60, 1.1):
            face(mood="shut", mouth="firm")
            hair(WHITE)
            disc(0, -76, 20, WHITE)
            coronet(JADE, GOLD, -72)
            beard(WHITE, 150)
            for _ in mirrored():
                strip("6,-14 28,-20 48,-4 54,24", WHITE, 5, 10, 0)
    sea(570, JADE, rows=2)


@card
def erlang():
    scene(NIGHT, "#cfe0ee", rays=True, y=190, radius=150)
    spear(455, 135, 6, prongs=True, colour=COAL)
    with at(295, 255, 1.08):
        cut("-50,0! -130,70 -200,250! -90,300 120,300! 110,100 50,0!", WHITE, GOLD)
        brush("-90,70 -130,160 -160,246|-80,140 -96,210 -100,280", STEEL, 8)
        leg("-30,190 -44,250 -48,310", COAL, toe=-1)
        leg("30,190 50,250 60,310", COAL)
        armour(INDIGO, AZURE)
        arm("-70,30 -116,80 -66,112", WHITE)
        arm("70,30 102,86 128,52", WHITE)
        pauldrons(GOLD, WHITE)
        with at(0, -60, 1.08):
            ribbon("30,-60 76,-50 84,0 110,20", RED, 14)
            face(mood="stern", mouth="firm")
            hair()
            coronet(STEEL, AZURE, -62)
            glow(0, -28, 40, YELLOW)
            cut("0,-44! 7,-28 0,-12! -7,-28", YELLOW, RED, 2)
            dot(0, -28, 3.5, INK)
    cloud_bank("#7f9dbd", WHITE, 590)
    with at(150, 480):
        cut(
            "-70,130! -56,30 -36,-24 -42,-84! -8,-44 24,-36 46,-18 88,-10 84,12! 36,18! 72,32! 30,44 36,130!",
            COAL,
            STEEL,
            2,
        )
        sawtooth("82,13 40,18", WHITE, 8, 5)
        brush("8,-22 20,-18 32,-12", YELLOW, 8)
        strip("-58,46 -14,66 34,62", RED, 14, 14)
        disc(0, 80, 10, GOLD)


@card
def nezha():
    scene(DAWN, WHITE, rays=True)
    ribbon("60,400 110,300 70,190 150,80 300,52 450,90 520,200 470,310 560,400", RED, 34)
    for x, y in ((190, 520), (420, 500)):
        for _ in around(x, y, 8):
            flame(0, -34, 0.42, 40)
        line(circle(x, y, 36), GOLD, 12)
        wash(star(x, y, 32, 7, 6), LACQUER)
    with at(300, 262, 0.92, -5):
        leg("-26,160 -92,166 -126,220", RED, SKIN, -1, 52)
        leg("26,160 76,196 108,226", RED, SKIN, 1, 52)
        cut(symmetric("0,-14! 24,-10 62,18 52,124! 0,124!"), SKIN)
        cut(symmetric("0,18 22,12! 54,70! 46,124! 0,130!"), RED, GOLD)
        lotus(0, 92, 0.42)
        for turn in (118, 242, 148, 212, 180):
            leaf(0, 112, 1.45, turn)
        belt(GOLD)
        spear(-160, -50, -24, 400)
        arm("-56,26 -100,66 -122,36", SKIN, width=33)
        line(circle(158, -66, 44), BROWN, 14)
        line(circle(158, -66, 44), YELLOW, 9)
        arm("56,26 116,22 142,-20", SKIN, width=33)
        with at(0, -66, 1.3, 6):
            for _ in mirrored():
                ribbon("40,-52 70,-40 76,-10", RED, 12)
                disc(40, -62, 23, INK)
                strip("20,-60 38,-46 58,-42", RED, 7, 7)
            face(mood="stern", broad=True)
            hair()
            flame(0, -17, 0.14)


@card
def xiabing():
    scene(DEEP, MINT)
    spear(450, 140, 8, prongs=True, colour=BROWN)
    for turn in (-130, -95, -60):
        leaf(150, 470, 1.4, turn, ORANGE)
    for x, y, radius in ((165, 478, 30), (205, 494, 40), (255, 478, 52), (290, 430, 62), (298, 370, 70)):
        disc(x, y, radius, "#e8643c")
        wash(crescent(x, y, radius * 0.8, 110), PAPER)
    strip("340,420 384,440 392,480|326,460 360,490 356,524|300,490 320,520 310,548", ORANGE, 13, 9, 0)
    with at(298, 290, 0.85):
        cut(symmetric("0,-10! 72,10 70,70 60,124! 0,130"), PINE, GOLD)
        scales(0, 34, 7, 6, 9, MINT)
        belt(GOLD)
        pauldrons(JADE)
    strip("360,330 396,366 424,320|236,330 180,340 156,290", ORANGE, 26, 22, 20)
    for x, y, turn in ((428, 312, 20), (152, 280, -20)):
        with at(x, y, turn=turn):
            cut("0,20 -30,-6 -28,-46 -4,-74! -4,-26! 20,-58! 28,-10", "#e8643c", PAPER, 2)
    with at(298, 216):
        for _ in mirrored():
            brush("8,-40 40,-140 130,-176 220,-120|16,30 80,20 130,-30 140,-80", RED, 7, 5, 0)
        cut(symmetric("0,-124! 16,-70 50,-28 56,24 30,66 0,76"), "#e8643c")
        crescents("0,-76 0,-10", PAPER, 11, 5)
        for _ in mirrored():
            strip("22,0 42,-28", ORANGE, 16, 14)
            disc(46, -34, 20, WHITE)
            dot(42, -31, 10, INK)
            dot(39, -35, 3, WHITE)
            brush("22,-44 46,-54 70,-64", INK, 9)
        brush("-22,44 0,36 22,44", LACQUER, 7)
    sea(565, "#2f7f95", rows=2)
    beads("90,380 70,260 110,140", MINT, 6, 5)


@card
def guichengxiang():
    scene(MIST, "#e9a07a", y=220)
    shell(300, 390, 195, PINE)
    with at(300, 292, 1.05):
        robe(RED, GOLD, 0, 290, COAL)
        sleeve("-58,30 -104,90 -34,84", RED, skin=JADE)
        sleeve("58,30 104,90 34,84", RED, skin=JADE)
        cut("-13,110! -16,30 -10,6! 10,6! 16,30 13,110!", WHITE, GOLD, 2)
        with at(0, -70, 1.35, 5):
            for _ in mirrored():
                strip("30,-48 70,-56 116,-50", COAL, 6, 14, 24, 14, edge=GOLD)
            tortoise_head("#79b27f")
            cut(symmetric("0,-98 24,-92 30,-62! 40,-56 42,-32! 0,-38"), COAL, GOLD, 2)
            disc(0, -52, 7, JADE)
    wave(60, 620, 1, JADE)
    wave(540, 620, 1, JADE, True)
    sea(590, JADE, rows=1)


@card
def jiaoren():
    scene(NIGHT, PAPER, 330, 200, 160)
    motes(WHITE, 12)
    crag("#16263c", 530)
    with at(476, 340, turn=14):
        for _ in mirrored():
            cut("0,20! 44,-16 76,-90! 30,-62 0,-24!", PINK, WHITE, 2)
            brush("6,0 36,-34 62,-74", WHITE, 4)
    serpent("262,370 268,460 350,506 444,456 474,350", JADE, MINT, 96, 112, 84, 48, 16, fins=PINK)
    strip(
        "240,170 186,250 170,340 104,410|250,160 206,270 216,350 160,440|290,160 330,240 326,300 366,360",
        "#1d3d66",
        50,
        58,
        36,
        0,
    )
    brush("220,210 184,300 130,386", MINT, 4)
    with at(262, 258):
        cut(symmetric("0,-24! 15,-22! 20,0 54,18 46,70 42,120! 0,130!"), SKIN)
        cut(symmetric("0,52! 24,38 50,46! 44,110 62,144! 0,124!"), WHITE, MINT)
        scales(0, 68, 5, 4, 8, JADE)
        beads("-24,4 0,28 24,4", WHITE)
        arm("-48,26 -56,96 36,92", SKIN, width=27, cuff=MINT)
        arm("48,26 84,84 118,56", SKIN, width=27, cuff=MINT)
        glow(126, 18, 80, WHITE)
        disc(126, 18, 24, WHITE, MINT)
        with at(4, -62, 1.08, 10):
            for _ in mirrored():
                cut("40,14! 42,-16! 88,-38! 74,-14! 88,-6! 68,4! 74,18!", MINT)
            face(mood="shut")
            hair("#1d3d66")
            coronet(PINK, WHITE, -58)
            beads("25,16 27,40", AZURE, 3.2, 3)
    wave(70, 620, 0.95)
    sea(575, rows=2)


@card
def jingwei():
    scene(DAWN, RED, 330, 220, 160)
    ribbon("260,330 180,400 110,390 40,440", RED)
    ribbon("266,336 200,430 150,450 100,510", JADE)
    ribbon("256,322 160,356 100,330 30,360", GOLD)
    wing(310, 262, 1, -48, INDIGO, AZURE)
    line("M300 340l-6 46-20 12m20-12 4 22M322 326l8 46-16 18m16-18 12 18", RED, 5)
    strip("236,350 310,296 366,250 392,200", INDIGO, 10, 96, 76, 42)
    brush("276,342 348,298 396,226", WHITE, 30)
    crescents("370,240 320,280 270,320", MINT, 11, 7)
    wing(306, 282, 1.12, 14, INDIGO, WHITE, True)
    with at(400, 186, 1.15, 14):
        brush("70,-40 76,10 60,70", BROWN, 7)
        leaf(70, -20, 0.5, 40)
        leaf(70, 40, 0.5, 120)
        bird_head(INDIGO, WHITE, RED)
    wave(480, 590, 1.35, AZURE, True)
    wave(250, 620, 0.9, INDIGO, True)
    sea(570, rows=2)


@card
def baisuzhen():
    scene(MIST, "#9fd0c0")
    pagoda(82, 400, 0.55, 5, "#6f8c88", "#3f5c5e", "#c9d8cc", PAPER)
    serpent("440,190 490,290 440,410 300,480 140,470 110,540 300,580 520,540", WHITE, MINT, 36, 62, 74, 70, 20)
    snake_head(432, 176, 1.25, 8, WHITE, True)
    with at(196, 150, turn=-24):
        shaft("0,-60 0,200", BROWN, 6)
        cut("-140,20! -84,-40 0,-66 84,-40 140,20! 0,6", JADE, PAPER)
        line("M0-64L-96 14M0-64L-36 8M0-64L36 8M0-64L96 14", PAPER, 2)
        flower(-62, -14, 13, WHITE)
        flower(58, -16, 11, WHITE)
    with at(300, 272):
        strip("0,-80 40,-10 70,60 110,100", INK, 70, 60, 0)
        robe(WHITE, "#8cc4c0", 30, 310, JADE)
        sleeve("56,28 96,84 132,66", WHITE, "#8cc4c0")
        sleeve("-56,28 -88,96 -40,62", WHITE, "#8cc4c0")
        with at(0, -60, 1.08, -6):
            for _ in mirrored():
                line(circle(20, -82, 15, 23), INK, 13)
            face()
            hair()
            coronet(STEEL, JADE, -54)
            flower(42, -38, 13, WHITE)
            beads("48,-26 52,20", MINT, 3, 6)
            dot(0, -22, 3, RED)
    sea(585, JADE, rows=1)
    lotus(490, 590, 0.7)


@card
def aoguang():
    scene(NIGHT, YELLOW, 310, 240, 190)
    bolt(60, 140, 0.8, 10, MINT)
    cloud(480, 90, 0.8, "#6e93b4", WHITE, True)
    serpent(
        "260,220 160,280 170,400 310,430 430,380 500,450 420,560 200,590",
        "#2f9aa0",
        YELLOW,
        84,
        100,
        90,
        70,
        50,
        fins=RED,
    )
    strip("210,380 300,350 370,350", "#2f9aa0", 44, 30, 24)
    glow(412, 340, 90, WHITE)
    disc(412, 340, 30, WHITE, GOLD)
    strip("366,346 384,312 412,304|366,350 388,376 420,378|366,348 388,342 404,346", YELLOW, 16, 12, 0)
    with at(290, 206, 1.3, 4):
        dragon_head("#2f9aa0", RED)
    wave(80, 630, 1.25)
    wave(540, 640, 1.1, AZURE, True)
    sea(580, rows=2)


@card
def bifang():
    scene(EMBER, ORANGE, y=260)
    motes(YELLOW)
    for x, turn in ((250, -140), (350, 140), (275, -160), (325, 160)):
        flame(x, 370, 1.1, turn)
    wing(322, 320, 1.1, -8, "#2b7f9a", RED)
    wing(278, 320, 1.1, 8, "#2b7f9a", RED, True)
    line("M300 390l8 70-8 80-34 18m34-18 34 16m-34-16v26", YELLOW, 8)
    strip("300,420 300,330 280,250 262,190 290,140", "#2b7f9a", 10, 104, 50, 30, 34)
    crescents("270,220 296,290 300,380", WHITE, 12, 9)
    beads("270,320 276,370", RED, 7, 3)
    beads("330,320 324,370", RED, 7, 3)
    flame(286, 122, 0.7, -30)
    with at(300, 134, 1.15, 10):
        bird_head("#2b7f9a", WHITE, RED)
    fire_bank()


@card
def jiuweihu():
    scene(GLOOM, "#f3b9b0", y=250, radius=200)
    for i in around(300, 450, 9, -92, 184):
        with at(0, 0, 1.12 - abs(i - 4) * 0.085, flip=i < 4):
            cut(
                tapered("0,0 -14,-120 12,-230 -4,-310 24,-356", 16, 44, 84, 70, 0),
                fade(RED, ORANGE, PAPER, WHITE, PAPER),
                LACQUER,
                1.5,
            )
            crescents("0,-170 10,-230 2,-280", WHITE, 13, 5)
    crag("#251832")
    with at(300, 330):
        cut(symmetric("0,-20! 40,-10 52,70 92,140 96,204! 0,210!"), WHITE)
        for _ in mirrored():
            spiral(66, 164, 24, RED)
            strip("30,70 26,150 22,214", WHITE, 40, 26, 30)
            line("M16 200v12m11-12v12", RED, 2)
        cut(symmetric("0,0! 48,10! 40,50! 30,46! 22,84! 12,76! 0,112!"), PAPER)
        strip("-42,26 0,46 42,26", RED, 11, 11)
        disc(0, 58, 13, GOLD)
        with at(0, -52, 1.25, -8):
            fox_head(WHITE)
    flame(90, 540, 0.6, colours=GHOST_FIRE)
    flame(515, 530, 0.5, colours=GHOST_FIRE)


@card
def kuafu():
    scene(DAWN, RED, 465, 120, 88, True)
    with at(262, 240, 1.08, 14):
        leg("-28,170 -66,236 -150,250", "#b8703f", "#b8703f", -1, 66)
        leg("28,170 124,170 128,268", "#b8703f", "#b8703f", 1, 66)
        torso("#b8703f", PINE, GOLD)
        strip("-150,-90 -136,40 -130,200", BROWN, 26, 14, 10)
        leaf(-150, -80, 0.6, -40)
        flower(-140, -96, 16, PINK)
        flower(-160, -56, 12, PINK)
        arm("-72,30 -104,92 -130,60", "#b8703f", "#b8703f", 50)
        arm("72,28 122,-14 140,-88", "#b8703f", "#b8703f", 50)
        serpent("118,-40 146,-20 104,8 112,52 150,64", YELLOW, WHITE, 4, 14, 16, 14)
        snake_head(156, 64, 0.42, -10, YELLOW)
        with at(0, -62, 1.05, -16):
            strip("0,-40 -60,-66 -126,-56|-10,-20 -70,-30 -130,-6|0,-50 -36,-88 -96,-100", INK, 46, 34, 0)
            face("#b8703f", "wild", "shout", YELLOW, broad=True)
            hair()
            strip("-48,-28 0,-42 48,-28", GOLD, 9, 9)
    mountains(680, 170, "#3d2a26", 1, count=6, valley=0)
    cloud(100, 560, 0.9)
    cloud(520, 480, 0.7, flip=True)


@card
def xingtian():
    scene(DUSK, PAPER, y=250)
    crag("#2c141a", 565)
    with at(300, 190, 1.3):
        leg("-30,180 -86,212 -92,266", COAL, LACQUER, -1)
        leg("30,180 86,212 92,266", COAL, LACQUER)
        flame(0, 0, 0.8)
        axe(-128, -4, 0.72, 8)
        arm("-72,30 -126,54 -128,4", "#b5523a", "#b5523a", 46)
        arm("72,30 122,56 124,100", "#b5523a", "#b5523a", 46)
        cut(symmetric("0,-6 34,-10 84,12 80,72 62,146! 0,146!"), "#b5523a")
        strip("-36,-8 0,2 36,-8", GOLD, 12, 12)
        for _ in mirrored(0, 46, 1.6):
            wash("4,10! 10,-14 46,-22! 42,4 26,18", PAPER)
            eye("wild", YELLOW)
        cut(symmetric("0,90 24,86 46,78! 34,118 0,128"), INK, PAPER)
        sawtooth("42,82 0,91 -42,82", WHITE, 14, 7)
        sawtooth("-30,118 0,127 30,118", WHITE, 11, 5)
        cut("-64,140! 64,140! 90,204! 40,196! 0,232! -40,196! -90,204!", PINE, GOLD)
        scales(0, 160, 7, 3, 9, GOLD)
        cut(circle(130, 112, 52, 70), JADE, GOLD, 5)
        beast_mask(130, 114, 0.4, GOLD)


@card
def niumowang():
    scene(EMBER, "#f09a4a", y=210)
    axe(490, 330, 1.25, -6)
    with at(290, 290, 1.32):
        cut(symmetric("0,-20! 80,-10 140,100 170,250! 0,250!"), LACQUER, GOLD)
        armour(COAL)
        arm("-74,30 -124,84 -74,118", "#54404a", "#54404a", 50)
        arm("74,30 116,88 146,44", "#54404a", "#54404a", 50)
        pauldrons(RED)
        with at(0, -64, 1.05):
            bull_head("#54404a")
    fire_bank()


@card
def wukong():
    scene(NIGHT, "#f6e3b4", rays=True)
    with at(296, 268, 0.98, -6):
        cut("-40,0! -130,-10 -236,30! -190,70 -220,140! -130,130 -40,140!", RED, GOLD)
        brush("-80,30 -140,40 -196,40|-80,80 -140,96 -190,122", LACQUER, 8)
        strip("30,170 130,200 190,160 170,116 146,132", "#c98a3a", 16, 15, 8)
        leg("-28,170 -50,232 -30,282", RED, toe=-1)
        leg("28,160 104,150 62,226", RED)
        armour(GOLD, JADE, YELLOW)
        shaft("-190,210 216,-96", RED, 18)
        shaft("-190,210 -142,174", YELLOW, 23)
        shaft("168,-60 216,-96", YELLOW, 23)
        arm("-70,30 -112,84 -88,128", ORANGE, "#c98a3a")
        arm("70,30 122,50 124,-18", ORANGE, "#c98a3a")
        pauldrons(RED)
        with at(0, -64, 1.12, 10):
            for _ in mirrored():
                strip("8,-66 34,-140 110,-168 176,-120", RED, 5, 12, 10, 0)
                crescents("22,-116 52,-156 110,-168 160,-136", YELLOW, 5, 10)
            monkey_head("#c98a3a")
            coronet(YELLOW)
    cloud(270, 566, 1.5, WHITE, ORANGE)
    cloud(520, 590, 0.9, WHITE, ORANGE, True)


@card
def fenshen():
    scene(MIST, GOLD, y=280, radius=170)
    pine(610, 420, 1.1, "#22363a", PINE, True)
    strip("330,450 430,470 470,400 430,370 414,400", "#b87a3c", 18, 16, 8)
    leg("280,440 214,450 236,510", "#b87a3c", TAN, -1, 42)
    leg("320,440 380,456 352,514", "#b87a3c", TAN, 1, 42)
    cut(circle(300, 400, 54, 70), "#b87a3c")
    wash(circle(300, 410, 32, 44), PAPER)
    shaft("170,170 190,520", RED, 12)
    arm("260,366 216,384 186,346", "#b87a3c", TAN, 28)
    arm("340,366 402,330 376,256", "#b87a3c", TAN, 28)
    ribbon("250,340 310,356 380,372 440,340", YELLOW)
    with at(296, 270, 1.2, -10):
        monkey_head("#b87a3c")
        brush("0,-60 10,-96 36,-112|-6,-60 -12,-92 0,-116", YELLOW, 7)
    cloud_bank(edge=JADE)


@card
def doubing():
    scene(DAWN, WHITE, y=290)
    crag(BROWN)
    spear(420, 190, 6, 360, colour=PINE)
    leg("270,450 256,490 250,516", PINE, toe=-1, width=40)
    leg("330,450 344,490 350,516", PINE, width=40)
    cut("300,200 384,240 392,340 394,430 310,480 214,440 206,340 220,246", "#9cc45a")
    cut("208,380! 300,396 394,378! 386,446 306,482 218,446", BROWN, GOLD)
    scales(300, 410, 8, 4, 10, GOLD)
    for _ in mirrored(300, 310, 1.4):
        glow(34, 20, 16, RED, 0.6)
        eye("stern")
    brush("284,356 300,350 316,356", LACQUER, 6)
    arm("380,370 396,384 402,360", "#9cc45a", "#9cc45a", 26)
    cut("160,268! 230,226 300,160! 370,226 440,268! 300,258", GOLD)
    line("M300 164L220 260M300 164L274 256M300 164L326 256M300 164L380 260", BROWN, 2)
    leaf(300, 166, 0.9, -40)
    leaf(300, 166, 1.1, 30)
    disc(206, 410, 50, RED, GOLD)
    spiral(206, 410, 34, GOLD, 5)


@card
def yecha():
    scene(NIGHT, "#d9e6c0", 350, 200, 165)
    roof(300, 640, 720, "#141c30", "#4a6f96")
    with at(286, 300, 1, 10):
        ribbon("-220,60 -170,-40 -90,-10 60,-20 150,-110 210,-60", PLUM, 28)
        leg("-28,160 -110,150 -90,226", PINE, PINE, -1)
        leg("28,160 110,130 130,192", PINE, PINE)
        torso("#3d8468", PLUM, GOLD)
        spear(140, -50, 48, 400, True, COAL)
        arm("-70,30 -122,90 -70,138", "#3d8468", "#3d8468")
        arm("70,30 112,70 96,-2", "#3d8468", "#3d8468")
        with at(-8, -58, 1.2, -16):
            flame(0, -10, 1.3, -12)
            horns()
            face("#3d8468", "wild", "fangs", COAL, YELLOW, True)
            for _ in mirrored():
                cut("44,-6! 86,-30! 50,24!", "#3d8468")
                line(circle(54, 32, 10), GOLD, 4)


@card
def baigujing():
    scene(GLOOM, RED, y=220)
    brush(
        "0,330 70,240 60,150 120,80|66,210 20,150 10,90|600,300 540,220 550,120|542,200 500,150 496,100", INK, 16, 9, 0
    )
    with at(300, 262, 1.03):
        strip("-20,-80 -76,0 -110,90 -180,130|20,-80 70,0 84,80 150,150", WHITE, 60, 54, 30, 0)
        robe(COAL, PAPER, -34, sash=RED, pattern=PLUM)
        for _ in mirrored():
            brush("4,40 28,36 50,46|4,58 28,55 48,66|4,76 26,74 44,86", PAPER, 8)
        sleeve("-56,28 -104,70 -146,96", PLUM, PAPER, WHITE)
        sleeve("56,28 106,76 136,30", PLUM, PAPER, WHITE)
        flame(146, -6, 1, 6, GHOST_FIRE)
        skull(146, -26, 0.66, 10)
        with at(0, -60, 1.1, -7):
            for _ in around(0, -20, 7, -66, 132):
                strip("0,-30 0,-70 0,-104", PAPER, 12, 9, 0)
            face(WHITE, "stern", paint="#a05aa8", iris=RED)
            hair(STEEL)
            skull(0, -60, 0.36)
    cloud_bank("#3b2750", "#a987bd", 590)
    skull(110, 545, 0.7, -16)
    skull(490, 556, 0.55, 20)


@card
def mengpo():
    scene(MARSH, "#e6d9a0", y=215, radius=160)
    line("M-10 470Q300 300 610 470", "#18302a", 34)
    line("M-10 430Q300 260 610 430", "#18302a", 7)
    strip("150,600 146,300 132,150 164,104 200,126", BROWN, 14, 16, 18, 8)
    glow(104, 220, 90, ORANGE)
    line("M134 150Q106 150 104 186", INK, 2)
    cut(circle(104, 220, 28, 36), RED, GOLD)
    tassel(104, 254, 0.6)
    with at(296, 290, 1.02, 4):
        robe(PLUM, "#c7b48a", 0, 310, PINE)
        sleeve("-58,28 -98,84 -132,60", PLUM, "#c7b48a")
        sleeve("58,28 78,100 112,96", PLUM, "#c7b48a")
        brush("130,40 110,-10 150,-60 126,-130|156,40 176,0 164,-40 184,-80", MINT, 18, alpha=0.8)
        cut("80,44! 196,44! 176,80 156,90! 120,90! 100,80", WHITE, AZURE)
        wash(circle(138, 44, 56, 9), JADE)
        beads("104,66 138,74 172,66", AZURE, 4, 6)
        with at(-4, -54, 1.15, -8):
            disc(0, -72, 30, STEEL)
            shaft("-58,-92 56,-66", GOLD, 5)
            face("#ecd0ae", "shut")
            hair(STEEL)
            strip("-46,-16 0,-38 46,-16", COAL, 14, 16, 14)
            disc(0, -38, 7, JADE)
            line("M-14 24q-8 8-7 18M14 24q8 8 7 18M-32 14l10 2M32 14l-10 2", BROWN, 1.5)
    for x, y in ((50, 540), (140, 570), (460, 560), (550, 520), (230, 596)):
        line([(x, y), (x + 4, 610)], JADE, 4)
        for _ in around(x, y, 7, -100, 200):
            brush("0,0 8,-26 0,-48 -10,-44", RED, 9)


@card
def xiangliu():
    scene(MARSH, "#c9d86a", y=260)
    for x, y, size in (
        (150, 130, 0.8),
        (440, 120, 0.8),
        (110, 250, 0.85),
        (490, 240, 0.85),
        (120, 380, 0.85),
        (480, 370, 0.85),
        (214, 226, 0.95),
        (390, 220, 0.95),
        (316, 112, 1.15),
    ):
        side = 1 if x > 300 else -1
        colour = PLUM if size < 0.9 else "#8a4a9c"
        serpent(
            [(300 + side * 20, 520), ((x + 300) / 2, (y + 560) / 2), (x - side * 52, y + 50), (x - side * 10, y)],
            colour,
            "#c9d86a",
            54,
            44,
            36 * size,
        )
        snake_head(x, y, size * 1.1, side * 12, colour, side < 0)
    serpent("420,560 500,540 540,490 520,440", PLUM, "#c9d86a", 60, 36, 0)
    serpent("130,600 180,500 300,466 420,500 470,600", "#8a4a9c", "#c9d86a", 76, 84, 76, fins=YELLOW)
    sea(555, "#55803c", rows=3)


@card
def wuchang():
    scene(STORM, "#dfe6df", y=250, radius=175)
    with at(296, 310, 0.98, -4):
        strip("-24,-70 -70,0 -84,80 -130,120|24,-70 60,0 70,70", INK, 50, 40, 0)
        robe(COAL, STEEL, 44, 280, WHITE, PLUM)
        sleeve("-58,28 -104,60 -140,20", COAL, STEEL, WHITE)
        sleeve("58,28 104,80 146,70", COAL, STEEL, WHITE)
        for i, (x, y, heading, _) in enumerate(along("-150,0 -170,110 -60,190 90,170 160,70 176,-40", 30)):
            with at(x, y, turn=heading):
                line(circle(0, 0, 13, 3 if i % 2 else 8), STEEL, 4.5)
        strip("176,-40 180,-110 150,-150 116,-126 124,-96", WHITE, 10, 20, 18, 0)
        talisman(-156, -54, 0.9, -10)
        with at(0, -56, 1.08, 8):
            face("#aab4c4", "wild", "shout", COAL, MINT)
            strip("0,42 4,70 -4,104", RED, 18, 20, 4)
            cut(symmetric("0,-204! 26,-200! 36,-100 52,-30! 0,-38"), COAL, STEEL)
            cut(box(-14, -184, 28, 128), PAPER)
            line(
                "M-8-170H8M-9-162H9M0-170v8l-8 12m8-12 8 12M-9-138H9M0-138v20m0-14 7 5M-9-102H9M0-109v7l-8 14m8-14 8 14m-8-3v1M-8-78H8M-9-68H9M0-78v18",
                LACQUER,
                2.6,
            )
    flame(84, 420, 0.6, colours=GHOST_FIRE)
    flame(530, 440, 0.5, colours=GHOST_FIRE)
    cloud_bank("#34305a", "#9a94c4", 590)


@card
def yanluo():
    scene(EMBER, JADE, y=220)
    roof(300, 96, 640, COAL, GOLD)
    shaft("50,110 50,600", LACQUER, 34)
    shaft("550,110 550,600", LACQUER, 34)
    with at(300, 296, 1.25):
        robe(RED, GOLD, 0, 250, COAL)
        sleeve("-62,26 -112,70 -128,30", COAL, GOLD, TAN)
        sleeve("62,26 112,84 96,110", COAL, GOLD, TAN)
        pauldrons(COAL)
        shaft("-142,60 -124,-60", GOLD, 8)
        strip("-124,-58 -120,-80 -108,-106", RED, 12, 20, 0)
        with at(0, -50, 1.02):
            face("#5a4a66", "wild", "firm", PAPER, RED, True)
            beard(INK, 130)
            crown()
    with at(300, 520):
        for _ in mirrored():
            cut("0,-30! 60,-52 130,-44! 146,50! 70,44 0,62!", PAPER, INDIGO, 5)
            line("M28-22v56M52-30v40m0 10v8M76-32v58M102-30v30m0 10v16", COAL, 4)
        line(circle(76, 0, 20), RED, 4)
    flame(70, 620, 1.3, 6, GHOST_FIRE)
    flame(530, 620, 1.3, -6, GHOST_FIRE)

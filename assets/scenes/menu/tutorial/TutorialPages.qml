import QtQuick
import Kit

Node {
    TutorialPage {
        title: "对局目标"
        body: "双方各有 <b>20 点生命</b>，先把对手的生命降到 0 即可获胜。<br><br>"
            + "两军左右对阵，各有<b>前排</b>和<b>后排</b>，每排三个位置。场上的牌可以随意拖到己方的其他空位。<br><br>"
            + "轮流行动，每回合限时 75 秒。"

        BoardDiagram {
            pieces: [
                { card: "nezha", column: 1, row: 0 }, { card: "tianbing", column: 1, row: 2 },
                { card: "jiangziya", column: 0, row: 1 }, { card: "niumowang", column: 2, row: 1 },
                { card: "jiuweihu", column: 3, row: 0 }, { card: "mengpo", column: 3, row: 2 }
            ]
        }
        Icon { x: 475; y: 305; size: 90; name: "attack" }
    }

    TutorialPage {
        title: "五名角色"
        image: "art/backdrops/menu.svg"
        body: "你的卡组由 <b>5 名角色</b>组成。他们开局就在<b>角色栏</b>里待命，不需要抽取。<br><br>"
            + "把角色拖到己方的空位上，支付法力，即可让他登场。<br><br>"
            + "刚登场的角色要等到你的<b>下个回合</b>才能攻击。"

        ExampleCard { card: "erlang"; x: 315; y: 42; width: 410 }
        Note { at: Qt.point(130, 95); text: "法力费用" }
        Arrow { from: Qt.point(214, 95); to: Qt.point(312, 95) }
        Note { at: Qt.point(142, 568); text: "攻击力" }
        Arrow { from: Qt.point(214, 568); to: Qt.point(312, 568) }
        Note { at: Qt.point(898, 568); text: "生命值" }
        Arrow { from: Qt.point(826, 568); to: Qt.point(728, 568) }
        Note { at: Qt.point(886, 460); text: "技能" }
        Arrow { from: Qt.point(826, 460); to: Qt.point(700, 460) }
    }

    TutorialPage {
        title: "法力与抽牌"
        body: "第一个回合你有 <b>2 点法力</b>，后手多 1 点。此后每回合上限加 1 并回满，最多 10 点。<br><br>"
            + "每回合开始时，从双方<b>共用的牌库</b>抽 1 张牌，手牌最多 10 张。<br><br>"
            + "每回合还可以用一次<b>封神榜</b>：花 2 点法力，再抽 1 张。"

        Column {
            x: 50; y: 110
            spacing: 36

            Repeater {
                model: [1, 2, 3, 4]
                Row {
                    id: turn

                    required property int modelData

                    Heading { width: 190; height: 80; size: 34; outlined: true; text: "第 " + turn.modelData + " 回合" }
                    Repeater { model: turn.modelData + 1; Icon { name: "mana"; size: 76 } }
                }
            }
        }
        ExampleCard { card: "fengshenbang"; x: 660; y: 92; width: 340 }
    }

    TutorialPage {
        title: "四种手牌"
        image: "art/backdrops/menu.svg"
        body: "把手牌拖到战场上即可打出。<br><br>"
            + "<b>法术</b>立即生效，有的需要目标。<br><br>"
            + "<b>装备</b>交给己方角色，每人一件。<br><br>"
            + "<b>法宝</b>占一个位置，持续生效。<br><br>"
            + "<b>奥秘</b>暗中埋伏，时机一到便发动。"

        Row {
            anchors.centerIn: parent
            spacing: 14

            Repeater {
                model: [
                    { card: "zhangxinlei", kind: "法术" }, { card: "qixingjian", kind: "装备" },
                    { card: "danlu", kind: "法宝" }, { card: "leizhen", kind: "奥秘" }
                ]
                ExampleCard {
                    id: example

                    required property var modelData

                    card: modelData.card
                    width: 240

                    Note { at: Qt.point(120, 380); text: example.modelData.kind }
                }
            }
        }
    }

    TutorialPage {
        title: "前排掩护后排"
        image: "art/backdrops/arena_donghai.svg"
        body: "把角色拖向敌人即可攻击，每回合一次。只有带<b>反击</b>的敌人才会还手。<br><br>"
            + "只要敌方<b>前排</b>还有牌，就不能攻击它的后排；带<b>飞行</b>的角色不受此限。<br><br>"
            + "<b>潜行</b>的角色不能被攻击，也不能掩护别人。"

        BoardDiagram {
            id: cover
            pieces: [
                { card: "erlang", column: 1, row: 1 }, { card: "leizhenzi", column: 1, row: 2 },
                { card: "xingtian", column: 2, row: 1 }, { card: "houyi", column: 3, row: 0 },
                { card: "mengpo", column: 3, row: 2 }
            ]
        }
        Arrow { from: Qt.point(455, 305); to: cover.slot(3, 0, -70); barred: true }
        Arrow { from: cover.slot(1, 1, 70); to: cover.slot(2, 1, -70) }
        Arrow { from: cover.slot(1, 2, 70); to: cover.slot(3, 2, -70) }
        Note { at: Qt.point(560, 614); text: "雷震子会飞行，可以越过前排" }
    }

    TutorialPage {
        title: "直取对手"
        image: "art/backdrops/arena_donghai.svg"
        body: "当敌方场上<b>没有角色</b>守护时（潜行的不算），就可以直接攻击对手。<br><br>"
            + "把角色拖到对手身上，造成与攻击力相同的伤害。<br><br>"
            + "反过来，只要你场上还站着一名没有潜行的角色，敌人就攻击不到你。"

        BoardDiagram {
            id: open
            opponentHp: 5
            pieces: [{ card: "wukong", column: 1, row: 1 }, { card: "baisuzhen", column: 0, row: 0 }]
        }
        Arrow { from: open.slot(1, 1, 70); to: Qt.point(open.opponent.x - 66, open.opponent.y) }
        Note { at: Qt.point(520, 614); text: "敌阵已空，一击制胜" }
    }

    TutorialPage {
        title: "技能与阵亡"
        body: "按住带<b>主动</b>技能的角色，拖到上方的技能按钮再松手即可施放，之后进入冷却。<br><br>"
            + "阵亡的角色会回到角色栏，休整 <b>10 个回合</b>后才能再次登场。<br><br>"
            + "冷却与休整都按双方的回合合计：你我各走一次，就是 2 个回合。"

        ExampleCard { card: "houyi"; x: 50; y: 70; width: 330 }
        Note { at: Qt.point(215, 586); text: "主动技能有冷却" }
        BoardCardFace { readonly property string card: "kuafu"; behaviour: "ExampleCard"; x: 450; y: 215; width: 170; opacity: 0.6; enabled: false }
        Note { at: Qt.point(535, 440); text: "阵亡"; finish: "lacquer" }
        Arrow { from: Qt.point(632, 300); to: Qt.point(736, 300) }
        ExampleCard { card: "kuafu"; x: 746; y: 125; width: 250 }
        Note { at: Qt.point(871, 524); text: "休整 10 回合" }
    }
}

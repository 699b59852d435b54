// The whole kit on a few sheets. With VYRMANE_SHOTS naming a folder, they are saved there to be looked at.

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/content/card_data.h"
#include "platform/files.h"
#include "support/screens/test_screens.h"
#include "ui/avatar_ui.h"
#include "ui/card_ui.h"
#include "ui/pack_ui.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {
namespace {

// Draws sheets with the shipped cards and packs: a test loads a scene, fills in by code what the
// scene text leaves open and then calls `Draw` for each state to be kept.
class Kit : public ::testing::Test, public Testing::TestScreens {
protected:
    void Draw(const std::string& name) {
        // A plain panel gains 0.4 of its alpha in 0.1 seconds, so half a second leaves time for a
        // whole fade before the picture is taken.
        Advance(0.5);
        const char* folder = std::getenv("VYRMANE_SHOTS");
        // Without the variable the picture goes to the data folder, so the drawing and its
        // warnings are tested either way.
        Screenshot(Files::Join(folder ? folder : DataDir(), name + ".png"));
        // The log is not cleared between sheets: a warning from loading or from an earlier sheet
        // fails the later ones too.
        EXPECT_EQ(log.Problems(), "");
    }
};

// One scene is drawn three times, with the list closed, with it open and with the dialog shown, so
// the order of the taps matters.
TEST_F(Kit, EveryControlDrawsWithoutWarnings) {
    LoadQml(R"(
        backdrop: "art/backdrops/menu.svg"
        Row { x: 60; y: 24; spacing: 12
            TabButton { text: "对战"; icon: "sword"; active: true }
            TabButton { text: "收藏"; icon: "cards" }
            TabButton { text: "商店"; icon: "shop" }
            Repeater { model: ["settings", "chat", "mail", "friends", "trophy", "pack", "map", "eye", "lock",
                               "trash", "edit", "video", "help"]
                       RoundButton { required property string modelData; icon: modelData } } }
        Frame { x: 60; y: 180; width: 900; height: 850; title: "设置"
            Column { width: parent.width; spacing: 20
                Row { spacing: 20
                    Button { text: "开始对战"; icon: "sword" }
                    SecondaryButton { text: "取消" }
                    Button { text: "购买"; enabled: false } }
                Row { spacing: 20
                    InputField { width: 380; placeholder: "搜索卡牌"; icon: "search" }
                    Dropdown { objectName: "order"; options: ["按费用", "按名称", "按稀有度"] } }
                Row { spacing: 20
                    Checkbox { text: "已拥有"; checked: true }
                    Checkbox { text: "未拥有" }
                    Slider { value: 0.6; width: 380 } }
                Divider {}
                Row { spacing: 24
                    Stepper { value_max: 5 }
                    IconButton { source: "art/icons/team_tianting.svg"; on_if_all_off: true }
                    IconButton { source: "art/icons/team_youming.svg" }
                    CoinAmount { text: "12,500"; size: 38 } }
                Row { spacing: 24; ProgressBar { value: 0.7 } IconBar { value: 3; max_value: 6 } Badge { text: "12" } }
                Row { spacing: 24
                    Avatar {} Avatar { objectName: "avatar" } Cardback { width: 100 } Spinner {}
                    Button { text: "领取"; finish: "gold" } }
                ErrorLabel { text: "用户名或密码错误" } } }
        Frame { x: 1000; y: 180; width: 540; height: 850; title: "排行榜"; finish: "paper"
            ScrollList { anchors.fill: parent
                Repeater { model: 12
                    ListRow { required property int index; selected: index === 1
                        Heading { x: 20; height: parent.height; text: parent.index + 1 }
                        Label { x: 90; height: parent.height; text: "昆仑散人" }
                        Label { x: 320; height: parent.height; text: "1200"; muted: true } } } } }
        PackFace { objectName: "pack"; x: 1590; y: 180 }
        Sparks { x: 1730; y: 900; rate: 60 }
        Dialog { objectName: "dialog"; title: "购买卡包"
            Label { width: parent.width; wrap: true; text: "确定要购买吗？" } })");
    Get<AvatarUI>("avatar").SetAvatar(AvatarData::Get(""));
    Get<PackUI>("pack").SetPack(PackData::GetAll().front(), 3);
    Draw("controls");
    Tap("order");
    Draw("dropdown");
    TapText("按名称");
    Get<UIPanel>("dialog").Show();
    Draw("dialog");
}

TEST_F(Kit, EveryTypeAndVariantOfCardDrawsWithoutWarnings) {
    LoadQml(R"(
        backdrop: "art/backdrops/arena_kunlun.svg"
        CardFace { objectName: "large"; x: 16; y: 16; width: 500 }
        Grid { objectName: "faces"; x: 530; y: 16; columns: 6; spacing: 10
            Repeater { model: 12; CardFace { width: 220 } } }
        Row { objectName: "board"; x: 40; y: 800; spacing: 40
            Repeater { model: 4; BoardCardFace {} }
            Dissolve { width: 170; height: 170; noise_fade: 0.55; BoardCardFace {} }
            CardFace { width: 180 } CardFace { width: 180 } CardFace { width: 180 } })");
    const auto wordiest = [](CardType type) {
        return std::ranges::max(CardData::GetAll(), {}, [&](const CardData* card) {
            // A card of the wanted type scores its text length plus one and any other card 0, so
            // even a card without text beats those of other types: 1 against 0.
            return card->type == type ? card->GetAbilitiesDesc().size() + 1 : 0;
        });
    };
    const std::vector types{CardType::Hero,     CardType::Character, CardType::Spell,
                            CardType::Artifact, CardType::Secret,    CardType::Equipment};
    const auto& variants = VariantData::GetAll();
    const auto faces = Get("faces").GetObject().FindAllInChildren<CardUI>();
    // Six types fill a row of six columns, with one variant to a row: face 8 gets type 8 % 6 = 2,
    // the spell, in variant 8 / 6 = 1. The twelve faces need at least two variants.
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i]->SetCard(wordiest(types[i % types.size()]), variants[i / types.size()]);

    const auto characters = CardData::GetAllWhere([](const CardData& card) { return card.IsCharacter(); });
    const auto board = Get("board").GetObject().FindAllInChildren<CardUI>();
    // The row holds eight faces: four for the board, one inside `Dissolve` and three plain card
    // faces. The content must therefore have eight characters or more, while the variants start
    // again when they run out.
    for (size_t i = 0; i < board.size(); ++i)
        board[i]->SetCard(characters[i], variants[i % variants.size()]);
    board[2]->SetFrameHighlight(true);
    board[3]->SetMaterial(Material::Grey);
    // Indices 2 and 3 are board faces, 6 and 7 the last two card faces, so grey is tried on both
    // kinds; a change to the row above shifts them.
    board[6]->SetMaterial(Material::Grey);
    board[7]->SetOpacity(0.5F);
    Get<CardUI>("large").SetCard(wordiest(CardType::Character), VariantData::GetDefault());
    Draw("cards");

    // The size comes from the arguments and not from the sheet, where the same face is 500 wide.
    const auto picture = Get("large").Render(856, 1200);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), 856);
    EXPECT_EQ(picture->GetHeight(), 1200);
    if (const char* folder = std::getenv("VYRMANE_SHOTS"))
        EXPECT_TRUE(Files::Write(Files::Join(folder, "card.png"), picture->EncodePng()));
}

}  // namespace
}  // namespace Vyrmane::UI

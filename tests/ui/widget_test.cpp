/*
 * Puts single controls into small scenes, feeds them data, clicks or drags and checks the texts,
 * pictures and events that come out. `Count` adds weighted events to one shared counter, so a
 * single number tells which events were raised and how often. The fixture loads the shipped
 * content, which supplies the cards, packs and card backs, while the match card and the downloaded
 * picture are built in their tests. Some checks follow a `Step`, which gives the controls a frame
 * to take up a change.
 */
#include <gtest/gtest.h>

#include "core/content/card_data.h"
#include "core/state/game.h"
#include "platform/http_listener.h"
#include "support/screens/test_screens.h"
#include "tools/game_tool.h"
#include "ui/avatar_ui.h"
#include "ui/card_grid.h"
#include "ui/card_ui.h"
#include "ui/cardback_ui.h"
#include "ui/gauges.h"
#include "ui/pack_ui.h"
#include "ui/selectors.h"
#include "ui/slider_drag.h"

namespace Vyrmane::UI {
namespace {

class Widgets : public ::testing::Test, public Testing::TestScreens {
protected:
    // Weights of 1 and 10 keep two events apart in one sum: 11 means one of each, as long as the
    // lighter one is raised fewer than ten times.
    template <class... Args>
    void Count(Event<Args...>& event, int weight = 1) {
        event.Add(this, [this, weight] { count += weight; });
    }

    int count = 0;
};

TEST_F(Widgets, ACardFaceShowsTheNumbersOfItsType) {
    LoadQml(R"(CardFace { objectName: "face"; visible: false })");
    auto& face = Get<CardUI>("face");
    const std::vector<std::pair<CardType, std::string>> cases{
        {CardType::Character, "cost attack hp rarity_icon "},
        {CardType::Hero, ""},
        {CardType::Artifact, "cost hp rarity_icon "},
        {CardType::Spell, "cost rarity_icon "},
        {CardType::Equipment, "cost rarity_icon "}};
    // One face takes the cards in turn, so the parts of the last type must be hidden again: the
    // hero shows none of the four, right after a character that shows them all.
    for (const auto& [type, expected] : cases) {
        face.SetCard(
            CardData::GetFirstWhere([type = type](const CardData& card) { return card.type == type; }),
            VariantData::GetSpecial());
        std::string shown;
        for (const std::string part : {"cost", "attack", "hp", "rarity_icon"})
            shown += IsShown(part) ? part + " " : "";
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(face.frame_image->GetSprite(), VariantData::GetSpecial()->frame);

    Count(face.onClick);
    Count(face.onClickRight, 10);
    Tap("face");
    Tap("face", MouseButton::Right);
    EXPECT_EQ(count, 11);
}

TEST_F(Widgets, EveryShippedCardWithAbilitiesShowsItsRulesInFull) {
    LoadQml(R"(CardFace { objectName: "face"; width: 200 })");
    auto& face = Get<CardUI>("face");
    for (const CardData* card : CardData::GetAll()) {
        face.SetCard(card, VariantData::GetDefault());
        Step();
        EXPECT_EQ(face.card_text->GetText().empty(), card->abilities.empty()) << card->id;
        // The fallback is `true`, so a missing property fails the test instead of passing it.
        EXPECT_FALSE(face.card_text->Get("truncated", true)) << card->id;
        EXPECT_FALSE(face.card_title->Get("truncated", true)) << card->id;
    }
}

TEST_F(Widgets, ACardFaceFollowsACardOfAMatch) {
    LoadQml(R"(CardFace { objectName: "face" })");
    CardData definition;
    definition.title = "Ao Bing";
    definition.mana = CardData::kDynamicManaCost;
    definition.attack = 2;
    definition.hp = 5;
    Card card;
    card.SetCard(definition, VariantData::GetDefault());
    card.attack_ongoing = 1;
    card.damage = 4;
    Get<CardUI>("face").SetCard(&card);
    EXPECT_EQ(TextOf("card_title"), "AO BING");
    // The dynamic cost is written as X, the attack is 2 + 1 = 3 and the health 5 - 4 = 1.
    EXPECT_EQ(TextOf("cost") + TextOf("attack") + TextOf("hp"), "X31");
}

TEST_F(Widgets, AnAvatarShowsOnlyItsLatestDownload) {
    LoadQml(
        R"(Avatar { objectName: "avatar" } Rectangle { objectName: "red"; x: 500; width: 9; height: 9; color: "red" })");
    const std::string png(AsText(Get("red").Render(9, 9).value().EncodePng()));
    // Port 0 lets the system pick a free port, which `GetPort` then tells.
    const auto listener = HttpListener::Start("127.0.0.1", 0, [&](HttpExchange& exchange) {
        exchange.reply_body = exchange.target == "/red" ? png : "not a picture";
    });
    const std::string site = fmt::format("http://127.0.0.1:{}", (*listener)->GetPort());
    auto& avatar = Get<AvatarUI>("avatar");
    const auto is_red = [&] { return ColorAt(avatar.Node().GetScreenPosition()) == Colors::kRed; };

    const Task<> outdated = avatar.SetAvatarFromUrl(site + "/red");
    // Starting a second download makes the first one outdated. Both are awaited, so in whichever
    // order the replies arrive, the valid red picture must not show up in place of the newer,
    // broken one.
    Await(avatar.SetAvatarFromUrl(site + "/broken"));
    Await(outdated);
    EXPECT_FALSE(is_red());

    Await(avatar.SetAvatarFromUrl(site + "/red"));
    EXPECT_TRUE(is_red());
    // The address already shown needs no wait: the task is over on return.
    EXPECT_TRUE(avatar.SetAvatarFromUrl(site + "/red").IsDone());
    Await(avatar.SetAvatarFromUrl("file:///etc/passwd"));
    EXPECT_FALSE(is_red());
}

TEST_F(Widgets, CardBacksAndPacksShowWhatTheyHold) {
    LoadQml(R"(Cardback { objectName: "back" } PackFace { objectName: "pack"; x: 400 })");
    Count(Get<CardbackUI>("back").onClick);
    // A tap before a card back is set raises nothing, so the two taps count as one.
    Tap("back");
    Get<CardbackUI>("back").SetCardback(CardbackData::GetAll().front());
    Tap("back");
    EXPECT_EQ(count, 1);

    auto& pack = Get<PackUI>("pack");
    pack.SetPack(PackData::GetAll().front(), 3);
    EXPECT_TRUE(ShowsText("3"));
    pack.SetPack(pack.GetPack());
    EXPECT_FALSE(IsShown("quantity_bar"));
    pack.Hide();
    EXPECT_FALSE(IsShown("pack_img"));
}

TEST_F(Widgets, ANumberSelectorStopsAtItsEndsButReportsEveryClick) {
    LoadQml(R"(Stepper { objectName: "number"; value_max: 3 })");
    auto& number = Get<NumberSelector>("number");
    Count(number.onChange);
    for (int i = 0; i < 4; ++i)
        Tap("right");
    number.SetLocked(true);
    Tap("left");
    // Four taps to the right stop at 3 yet raise four events, and the tap while locked adds
    // neither a step nor an event.
    EXPECT_EQ(TextOf("select_text"), "3");
    EXPECT_EQ(count, 4);
}

TEST_F(Widgets, OptionSelectorsGoRound) {
    LoadQml(R"(Column {
        Stepper { behaviour: "OptionSelectorInt"; options: [{value: 5, title: "五"}, {value: 7}] }
        Stepper { behaviour: "OptionSelector" }
        Stepper { behaviour: "OptionSelectorImage"
                  options: [{value: "a", image: "art/ui/hp.svg"}, {value: "b", image: "art/ui/xp.svg"}] } })");
    EXPECT_EQ(TextOf("OptionSelectorInt/select_text"), "五");
    // A step left from the first entry goes round to 7, and the unknown 99 leaves it there. Having
    // no title, the entry shows its value.
    Tap("OptionSelectorInt/left");
    Get<OptionSelectorInt>("OptionSelectorInt").SetValue(99);
    EXPECT_EQ(TextOf("OptionSelectorInt/select_text"), "7");

    Tap("OptionSelector/right");
    EXPECT_EQ(Get<OptionSelector>("OptionSelector").GetSelectedValue(), "");

    auto& images = Get<OptionSelectorImage>("OptionSelectorImage");
    Count(images.onChange);
    images.SetValue("b");
    // Setting the value raises no event, so the count of 1 comes from this tap, which goes round
    // from "b" to "a".
    Tap("OptionSelectorImage/right");
    EXPECT_EQ(Get<Image>("OptionSelectorImage/select_img").GetSprite(), "art/ui/hp.svg");
    EXPECT_EQ(count, 1);
}

TEST_F(Widgets, ASliderDragEndsWhereverThePointerIsLetGo) {
    LoadQml(R"(Slider { objectName: "volume"; behaviour: "SliderDrag" })");
    auto& volume = Get<SliderDrag>("volume");
    volume.SetMaxValue(100);
    Count(volume.onStartDrag);
    Count(volume.onEndDrag, 10);
    Drag(volume.Node(), Vec2(1500, 300));
    EXPECT_EQ(volume.GetValue(), 100);
    EXPECT_EQ(count, 11);
}

TEST_F(Widgets, GaugesFollowTheirValues) {
    LoadQml(R"(ProgressBar { value: 0.005; value_max: 0 }
               IconBar { objectName: "bar"; value: 1; max_value: 2; capacity: 3 }
               Icon { objectName: "digit"; behaviour: "IconValue"; property var values: ["art/ui/hp.svg", ""] })");
    // A maximum of zero must not be divided by; the expected half fits a divisor of 0.01, as 0.005
    // / 0.01 = 0.5.
    EXPECT_FLOAT_EQ(Get<Image>("fill").GetFillAmount(), 0.5F);
    std::string shown;
    for (const Image* icon : Get("bar").GetObject().FindAllInChildren<Image>())
        shown += icon->IsActive() ? icon->GetSprite() + " " : "-";
    // The first icon is filled by the value, the second is empty but within the maximum, and the
    // third is switched off, being capacity beyond it.
    EXPECT_EQ(shown, "art/ui/mana.svg art/ui/mana_empty.svg -");
    Get<IconValue>("digit").value = 2;
    Step();
    EXPECT_EQ(Get<Image>("digit").GetSprite(), "art/ui/hp.svg");
}

TEST_F(Widgets, ACardGridCountsItsRowsAndColumns) {
    LoadQml(R"(ScrollGrid { grid: "grid"; width: 800; height: 400
                   Repeater { model: 7; Node { objectName: "cell"; width: 240; height: 336 } } })");
    const auto extent = [&] {
        const auto [rows, columns] = Get<CardGrid>("grid").GetColumnAndRow();
        return std::pair(rows, columns);
    };
    // Three cells of 240 fit into 800, a fourth would need 960. Seven cells take three rows, and
    // the six left after one is switched off take two, which also shows that the rows come first
    // in the pair.
    EXPECT_EQ(extent(), std::pair(3, 3));
    Get("cell").SetActive(false);
    Step();
    EXPECT_EQ(extent(), std::pair(2, 3));
}

TEST_F(Widgets, AShaderMaterialIsTakenOnlyWhereShadersDraw) {
    for (const bool shaders : {true, false}) {
        Service<DeviceTraits>().shaders = shaders;
        LoadQml(R"(Picture { behaviour: "RPMat"; property string mat_urp: "grey" })");
        EXPECT_EQ(Get("RPMat").Get("material", ""), shaders ? "grey" : "");
    }
}

TEST_F(Widgets, LayoutAidsFollowTheKindOfDevice) {
    for (const bool mobile : {true, false}) {
        Service<DeviceTraits>().mobile = mobile;
        LoadQml(R"(Node { behaviour: "DeviceVisibility"; property bool mobile: false }
                   Node { behaviour: "MobileResizeUI"; x: 960; y: 540
                          property point position_offset: Qt.point(3, 4); property real size: 2 })");
        EXPECT_EQ(IsShown("DeviceVisibility"), !mobile);
        // Positions are counted from (960, 540), where the node is placed: without the mobile
        // trait it reads 0, with it the offset (3, 4) takes over.
        EXPECT_EQ(Get("MobileResizeUI").GetPosition(), mobile ? Vec2(3, 4) : Vec2(0));
        EXPECT_EQ(Get("MobileResizeUI").GetScale(), mobile ? 2 : 1);
    }
}

}  // namespace
}  // namespace Vyrmane::UI

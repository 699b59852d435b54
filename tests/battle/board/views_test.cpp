// What the card views and the effects show.

#include <cstdlib>

#include "../battle_fixture.h"
#include "battle/board/game_camera.h"
#include "battle/fx/anim_fx.h"
#include "battle/fx/fx_tool.h"
#include "battle/hand/hand_card.h"
#include "battle/hand/opponent_hand.h"
#include "core/content/asset_data.h"
#include "ui/card_ui.h"

namespace Vyrmane::Client {
namespace {

using Views = Testing::BattleFixture;

TEST_F(Views, ACardShowsItsTraitsStatusesAndArmourWhileItHasThem) {
    const auto uid = PutOnBoard("kuafu", {1, 1, 0});
    Card& card = ServerCard(uid);
    // Drops the traits that the card brings along, so that the letters below come from what this
    // test adds.
    card.traits.clear();
    card.SetTrait("ghost", 1);
    card.AddStatus(StatusType::Armor, 2, 0);
    card.AddStatus(StatusType::Shell, 0, 5);
    // Added with zeros, it still counts as a status, and it is listed without a number, unlike the
    // armour.
    card.AddStatus(StatusType::Flying, 0, 0);
    Sync();

    std::string letters;
    for (const Text* text : Get("status_group").GetObject().FindAllInChildren<Text>())
        letters += text->GetText();
    // A Chinese character takes three bytes in UTF-8, so substr(0, 3) is the first character of
    // the title, and each status adds a single character too.
    EXPECT_EQ(letters, TraitData::Get("ghost")->title.substr(0, 3) + "护屏飞");
    EXPECT_EQ(BoardCard::Get(uid)->GetStatusText(), "护甲 2, 屏障 3, 飞行, 践踏");
    EXPECT_EQ(TextOf("BoardCard/armor"), "2");
    EXPECT_TRUE(IsShown("StatusShield"));

    // The signs must also go out again, so the same card is synced once more without statuses.
    card.status.clear();
    Sync();
    EXPECT_FALSE(IsShown("StatusShield"));
    EXPECT_FALSE(IsShown("BoardCard/armor"));
}

TEST_F(Views, ABouncedCardKeepsItsHealthAndLeavesTowardItsOwner) {
    const auto uid = PutOnBoard("danlu", {1, 1, 0});
    Sync();
    const Vec2 before = ViewOf(uid).GetWorldPosition();
    // The card changes piles on the server without dying, so the view has to leave the board in
    // another way than by a death.
    ServerState().MoveToPile(&ServerCard(uid), Seat(0), &Player::cards_hand);
    Sync();
    // The view is still there after its card has left the board, and it has slid down by more than
    // 3 world units.
    EXPECT_LT(BoardCard::Get(uid)->Node().GetWorldPosition().y, before.y - 3);
    // While it leaves, it goes on showing the health it had.
    EXPECT_EQ(TextOf("BoardCard/hp"), "5");
}

TEST_F(Views, TheDieSettlesOnTheRolledFace) {
    // Two values in a row show that the second roll does not keep the face of the first.
    for (const int value : {2, 6}) {
        GameClient::Get()->onValueRolled.Raise(value);
        Skip(1.6);
        // The faces are children in the order of their values, so a roll of 2 is child 1. The
        // default of 0 makes a face without the value fail.
        EXPECT_GT(Get("DiceRoll/dice").GetChildren()[value - 1]->Get("facing", 0.0F), 0.99F);
        Skip(0.7);
        EXPECT_FALSE(IsShown("DiceRoll"));
    }
}

TEST_F(Views, TheNearestCardIsSoughtWithinRange) {
    const auto own = PutOnBoard("kuafu", {1, 1, 0});
    const auto ally = PutOnBoard("kuafu", {2, 1, 0});
    const auto enemy = PutOnBoard("kuafu", {3, 2, 1});
    Sync();
    const BoardCard* view = BoardCard::Get(own);
    const Vec2 here = view->Node().GetWorldPosition();
    // Nothing is left out, so the card on the spot itself is the nearest, at distance zero.
    EXPECT_EQ(BoardCard::GetNearest(here, nullptr, 99), view);
    EXPECT_EQ(BoardCard::GetNearest(here, view, 99), BoardCard::Get(ally));
    // A range of 1 does not reach even the neighbouring column, and the answer is then null.
    EXPECT_EQ(BoardCard::GetNearest(here, view, 1), nullptr);
    // The seat given is the one whose cards are passed over: with 0, the nearer ally is ignored
    // and the enemy found. GetNbCardsBoardPlayer below takes the opposite sense and counts the
    // cards of seat 0 itself.
    EXPECT_EQ(BoardCard::GetNearestPlayer(here, 0, nullptr, 99), BoardCard::Get(enemy));
    EXPECT_EQ(BoardCard::GetNbCardsBoardPlayer(0), 2);
}

TEST_F(Views, AShakeAndASequenceComeToRest) {
    Widget& piles = Get("BoardDeck");
    bool called = false;
    FX::AnimFX& anim = FX::AnimFX::Create(piles);
    anim.ScaleTo(2, 0.5F);
    // The steps of a sequence run one after the other: with a delay of 0, the callback still waits
    // until the scaling of 0.5 is over.
    anim.Callback(0, [&] { called = true; });
    GameCamera::Get()->Shake(5, 0.5F);

    // At 0.3 both the shake and the scaling are under way; at 0.7, after the second wait, both
    // have passed their 0.5.
    Advance(0.3);
    EXPECT_NE(GameCamera::GetCamera()->GetFocus(), Vec2(0));
    EXPECT_FALSE(called);
    Advance(0.4);
    EXPECT_EQ(GameCamera::GetCamera()->GetFocus(), Vec2(0));
    EXPECT_TRUE(called);
    EXPECT_GT(piles.GetScale(), 1.5F);
}

TEST_F(Views, ThePilesOpenByTapping) {
    ServerState().MoveToPile(ServerState().shared_deck.front(), Seat(0), &Player::cards_temp);
    // The exchange empties the temporary pile and hands over its former content, whose only card
    // goes on to the discard. So one card travels from the deck to the discard pile and is not
    // left in two places.
    ServerState().AddToSharedDiscard(std::exchange(Seat(0).cards_temp, {}).front());
    Sync();
    // The size is read after the card was taken, so the label must follow the smaller deck.
    EXPECT_EQ(TextOf("deck_value"), std::to_string(ServerState().shared_deck.size()));
    EXPECT_EQ(TextOf("discard_value"), "1");

    TapAt(Get("discard_pile").GetScreenPosition());
    Skip(0.5);
    EXPECT_EQ(Get("CardSelector/content").GetChildren().size(), 1U);
}

// No effect is played here: the names are gathered from the general assets and then from cards,
// abilities and statuses, and each is looked up among the templates.
TEST_F(Views, EveryEffectThatTheContentNamesHasATemplate) {
    const AssetData& assets = AssetData::Get();
    std::vector names{assets.card_spawn_fx,
                      assets.card_destroy_fx,
                      assets.card_attack_fx,
                      assets.card_damage_fx,
                      assets.card_exhausted_fx,
                      assets.player_damage_fx,
                      assets.damage_fx,
                      assets.play_card_fx,
                      assets.play_card_other_fx,
                      assets.play_secret_fx,
                      assets.play_secret_other_fx,
                      assets.dice_roll_fx,
                      assets.new_turn_fx,
                      assets.win_fx,
                      assets.lose_fx,
                      assets.tied_fx};
    for (const CardData* card : CardData::GetAll())
        names.insert(names.end(),
                     {card->spawn_fx, card->death_fx, card->attack_fx, card->damage_fx, card->idle_fx});
    for (const AbilityData* each : AbilityData::GetAll())
        names.insert(names.end(), {each->board_fx, each->caster_fx, each->target_fx, each->projectile_fx});
    for (const StatusData* status : StatusData::GetAll())
        names.push_back(status->status_fx);
    for (const std::string& name : names)
        EXPECT_TRUE(name.empty() || TemplateExists("fx/" + name)) << name;
}

// With VYRMANE_SHOTS=<folder> it also saves what it checks.
TEST_F(Views, AFullTableStaysApartAndWithinReach) {
    FillBoard();
    Skip(1);
    EXPECT_EQ(HandCardBack::GetAll().size(), 10U);
    // The shapes differ as well as the sizes: 16:9, a much wider 20:9 and a squarer 16:10.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1440, 900}}) {
        Resize(width, height);
        Skip(0.3);
        std::vector<Rect> taken;
        for (const char* name : {"own_characters", "opponent_characters", "own_panel", "opponent_panel",
                                 "BoardDeck", "end_turn"})
            taken.push_back(Get(name).GetWorldBounds());
        for (const BoardCard* view : BoardCard::GetAll())
            taken.push_back(view->Node().GetWorldBounds());
        // Two boxes overlap only if they do so in both directions. The comparisons are strict, so
        // boxes that merely touch are clear: with one ending at x = 10 and the next starting
        // there, 10 < 10 fails. A box is not held against itself, which is recognised by its equal
        // bounds.
        const auto is_clear = [&](Rect box) {
            return std::ranges::none_of(taken, [&](Rect other) {
                return other != box && box.x < other.x + other.width && other.x < box.x + box.width &&
                       box.y < other.y + other.height && other.y < box.y + box.height;
            });
        };
        EXPECT_TRUE(std::ranges::all_of(taken, is_clear));
        // Hand cards are held against the board and the panels but not against each other, since
        // they are not in the list; cards in a fan may overlap. Each must still offer a point that
        // can be tapped.
        for (const HandCard* view : HandCard::GetAll())
            EXPECT_TRUE(is_clear(view->Node().GetWorldBounds()) && CanTap(view->Node()));
        // The width goes into the name, and the three widths differ, so no picture replaces
        // another.
        if (const char* folder = std::getenv("VYRMANE_SHOTS"))
            Screenshot(std::string(folder) + "/full_table_" + std::to_string(width) + ".png");
    }
}

}  // namespace
}  // namespace Vyrmane::Client

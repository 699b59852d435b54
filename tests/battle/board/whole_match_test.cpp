// Whole matches with every view on.

#include <gtest/gtest.h>

#include "battle/board/b_slot.h"
#include "battle/board/match_state.h"
#include "battle/hand/hand_card.h"
#include "battle/overlay/ability_button.h"
#include "battle/overlay/end_game_panel.h"
#include "core/content/gameplay_data.h"
#include "support/battle/test_battle.h"
#include "support/match/scripted_player.h"

namespace Vyrmane::Client {
namespace {

// Not built on BattleFixture, whose constructor already opens an empty board: here each test first
// sets its options and then starts a real match.
class WholeMatch : public testing::Test, public Testing::TestBattle {
protected:
    /// Does with the pointer what a player would.
    void Perform(const Testing::TestAction& action) {
        // Looks the target up in the client's copy of the match, so the card must be known there.
        const auto slot_of = [](const std::string& uid) { return KnownCard(uid)->slot; };
        // Plays and moves are drags to the action's slot, an attack is a drag to wherever the
        // target stands, and an attack on the player goes to the side whose seat is in value. What
        // is not listed is taken for the answer to a prompt.
        switch (action.type) {
            case GameAction::PlayCard:
            case GameAction::PlayCharacter:
            case GameAction::Move:
                return DragTo(action.card_uid, action.slot);
            case GameAction::Attack:
                return DragTo(action.card_uid, slot_of(action.target_uid));
            case GameAction::AttackPlayer:
                return DragTo(action.card_uid, Slot(action.value));
            case GameAction::CastAbility:
                return Cast(action);
            case GameAction::EndTurn:
                return Tap("end_turn");
            default:
                return Answer(action);
        }
    }

    // The hero is cast by a tap on its panel. For other cards the press comes first, because the
    // button is looked up while the card is held; it is then matched by ability, as there may be
    // several.
    void Cast(const Testing::TestAction& action) {
        if (KnownGame()->IsHero(KnownCard(action.card_uid)))
            return Tap("own_panel/HeroUI");
        Press(PointOn(ViewOf(action.card_uid)));
        const auto* button = UI::AbilityButton::FindFirst(
            [&](const auto& each) { return each.GetAbility() == action.ability; });
        ASSERT_NE(button, nullptr);
        MoveTo(button->Node().GetScreenPosition());
        Release(button->Node().GetScreenPosition());
    }

    // The open prompt is looked at before the type of the action: card and cost selectors are
    // simply confirmed, whatever the action asked for. In the last branch, SelectSlot names a
    // cell, and anything else a player's side through its value.
    void Answer(const Testing::TestAction& action) {
        // The prompt needs time to open; only then is its kind read.
        Skip(1.3);
        const SelectorType prompt = KnownGame()->selector;
        if (prompt == SelectorType::SelectorCard)
            Tap("CardSelector/select");
        else if (prompt == SelectorType::SelectorCost)
            Tap("CostSelector/ok");
        else if (action.type == GameAction::SelectChoice)
            Tap("ChoiceSelectorChoice");
        else if (action.type == GameAction::SelectCard)
            Tap(ViewOf(action.target_uid));
        else if (action.type == GameAction::CancelSelect)
            GameClient::Get()->CancelSelection();
        else
            TapAt(PointOf(action.type == GameAction::SelectSlot ? action.slot : Slot(action.value)));
    }

    // Needs a match that has already ended. It compares the views with the server's final state
    // and then leaves the scene, so nothing of the match can be checked after it.
    void ExpectACleanEnd() {
        ASSERT_TRUE(GameClient::Get()->HasEnded());
        Skip(6);
        EXPECT_TRUE(UI::EndGamePanel::Get()->IsFullyVisible());
        Shot("end");
        // Once the match is over, current_player holds the winner: 0 is the viewer, 1 the
        // opponent, and any other value a draw.
        const int winner = ServerState().current_player;
        const auto effects = Get("FXLayer").GetChildren();
        // After the wait only the closing effect may remain; one left over from the play would
        // raise the count.
        ASSERT_EQ(effects.size(), 1U);
        EXPECT_EQ(effects[0]->GetObject().GetName(), winner == 0 ? "Win" : winner == 1 ? "Lose" : "Tied");
        EXPECT_EQ(BoardCard::GetAll().size(), Seat(0).cards_board.size() + Seat(1).cards_board.size());
        EXPECT_EQ(HandCard::GetAll().size(), Seat(0).cards_hand.size());

        // The handle turns false when its widget is destroyed, so it can be asked after Load,
        // where a plain pointer could not.
        const Handle<Widget> ending = effects[0];
        Load("Menu");
        EXPECT_FALSE(ending);
        EXPECT_TRUE(BoardCard::GetAll().empty() && HandCard::GetAll().empty() && BSlot::GetAll().empty());
    }
};

TEST_F(WholeMatch, IsPlayedByPointerToTheEndPanel) {
    StartMatch("ArenaKunlun");
    Shot("start");
    // A fixed seed, so the scripted player draws the same random numbers in each run.
    Random random(1);
    // The limit keeps a stuck match from looping for ever; ExpectACleanEnd then fails on HasEnded.
    for (int step = 0; step < 3000 && !GameClient::Get()->HasEnded(); ++step) {
        // Acts only in the viewer's own main phase; at other times the loop just lets 0.8 pass.
        if (GameClient::Get()->IsYourTurn() && KnownGame()->phase == GamePhase::Main) {
            Perform(Testing::ChooseEagerAction(*KnownGame(), random));
            Settle();
        }
        Skip(0.8);
    }
    ExpectACleanEnd();
}

TEST_F(WholeMatch, IsPlayedByTwoAIs) {
    GameplayData::Edit().ai_vs_ai = true;
    // Both options must be set before the match starts. With 8 hp, fewer hits decide it.
    GameplayData::Edit().hp_start = 8;
    StartMatch("ArenaDonghai");
    // At most 30000 frames of 0.3, which is 9000 of match time.
    for (int frame = 0; frame < 30000 && !GameClient::Get()->HasEnded(); ++frame)
        App::Get().Step(0.3);
    ExpectACleanEnd();
}

}  // namespace
}  // namespace Vyrmane::Client

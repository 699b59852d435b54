#pragma once

#include <cstdint>
#include <string_view>

#include "core/rules/game_logic.h"
#include "support/core/fixture_content.h"

namespace Vyrmane::Testing {

/// A two-seat game and its engine, over whatever content is loaded. The seed fixes every draw, that of the
/// calling thread's `GameTool` included.
class TestMatch {
public:
    enum class Form { Live, Prediction };

    explicit TestMatch(Form form = Form::Prediction, uint64_t seed = 1);

    /// Sets both seats up with a share deck, starts the game and runs to the first main phase.
    void Start(std::string_view share_deck = "shared");
    /// Goes straight to seat 0's main phase, with no cards at all, 20 hp and 10 mana each.
    void StartEmpty();
    /// Lets the pacing delays run out.
    void Settle();
    /// Ends the turn and runs to the next main phase.
    void PassTurn();

    Player& Seat(int id) { return *game.GetPlayer(id); }

    // These create a card where it is wanted, without cost or triggers.
    Card* Put(std::string_view card_id, int seat, CardList Player::*pile = &Player::cards_hand);
    /// A character is ready to attack.
    Card* PutOnBoard(std::string_view card_id, Slot slot);
    Card* PutInDeck(std::string_view card_id);

    Game game{"test", 2};
    Gameplay::GameLogic logic;

private:
    Card* Create(std::string_view card_id, int seat);
};

/// A match some rounds in, with both boards manned and no prompt open. With the fixture's deck "everything"
/// it has about 70 cards.
std::unique_ptr<Game> MakeMidGame(uint64_t seed = 1, std::string_view share_deck = "everything");

}  // namespace Vyrmane::Testing

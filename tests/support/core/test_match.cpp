/*
 * Sets up a game with its engine and brings it to a wanted state: by a regular start, by writing
 * the fields directly, or by playing random legal actions. Start or StartEmpty comes first; cards
 * can then be placed by hand. Engine calls that leave delays behind are followed by Settle, so
 * that the next step meets a game at rest.
 */
#include "support/core/test_match.h"

#include <stdexcept>

#include "support/core/test_action.h"
#include "tools/game_tool.h"

namespace Vyrmane::Testing {
namespace {

// Throws with the id in the message, so a misspelt name in a test shows up here and not as a null
// dereference later.
template <class T>
const T& Require(std::string_view id) {
    const T* definition = T::Get(id);
    if (!definition) {
        throw std::invalid_argument("the content has no '" + std::string(id) + "'");
    }
    return *definition;
}

bool IsMidGame(const Game& game) {
    constexpr int kRounds = 6;
    return game.turn_count >= kRounds && game.IsPlayerActionTurn(game.GetActivePlayer()) &&
           std::ranges::all_of(game.players, [](const Player& seat) { return seat.cards_board.size() >= 3; });
}

}  // namespace

TestMatch::TestMatch(Form form, uint64_t seed) : logic(form == Form::Prediction) {
    logic.SetData(&game);
    logic.GetRandom().Seed(seed);
    // The inverted seed keeps the two generators from running through the same sequence. A later
    // match on this thread seeds this one anew.
    GameTool::GetRandom().Seed(~seed);
}

void TestMatch::Start(std::string_view share_deck) {
    for (Player& player : game.players) {
        player.connected = player.ready = true;
        logic.SetShareDeck(&player, Require<DeckData>(share_deck));
    }
    logic.StartGame();
    Settle();
}

// Bypasses StartGame, so no deck is needed and nothing is drawn.
void TestMatch::StartEmpty() {
    game.state = GameState::Play;
    game.phase = GamePhase::Main;
    game.turn_count = 1;
    for (Player& player : game.players) {
        player.hp = player.hp_max = 20;
        player.mana = player.mana_max = 10;
    }
}

void TestMatch::Settle() {
    while (logic.IsResolving()) {
        logic.Update(1);
    }
}

void TestMatch::PassTurn() {
    logic.NextStep();
    Settle();
}

Card* TestMatch::Create(std::string_view card_id, int seat) {
    return Card::Create(game, Require<CardData>(card_id), VariantData::GetDefault(), Seat(seat));
}

Card* TestMatch::Put(std::string_view card_id, int seat, CardList Player::*pile) {
    return (Seat(seat).*pile).emplace_back(Create(card_id, seat));
}

Card* TestMatch::PutOnBoard(std::string_view card_id, Slot slot) {
    // The slot's p also picks the owner.
    Card* card = Put(card_id, slot.p, &Player::cards_board);
    card->slot = slot;
    card->Refresh();
    return card;
}

Card* TestMatch::PutInDeck(std::string_view card_id) {
    return game.shared_deck.emplace_back(Create(card_id, 0));
}

std::unique_ptr<Game> MakeMidGame(uint64_t seed, std::string_view share_deck) {
    // A random match may end before it gets that far; then another is tried.
    for (Random random(seed);;) {
        // Each attempt takes a fresh seed from the one generator, so a retry differs yet the
        // outcome still depends only on the given seed.
        TestMatch match(TestMatch::Form::Live, random.NextUInt64());
        match.Start(share_deck);
        while (!match.game.HasEnded() && !IsMidGame(match.game)) {
            const std::vector<TestAction> actions = ListLegalActions(match.game);
            random.Pick(actions).Apply(match.logic);
            match.Settle();
        }
        if (!match.game.HasEnded()) {
            return std::make_unique<Game>(std::move(match.game));
        }
    }
}

}  // namespace Vyrmane::Testing

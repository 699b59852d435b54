#pragma once

#include <cstdint>
#include <vector>

#include "ai/ai_action.h"
#include "core/state/game.h"
#include "platform/random.h"
#include "tools/list_swap.h"

namespace Vyrmane::AI {

using ActionList = std::vector<AIAction>;

/// The seat that the game is waiting for. A prompt need not belong to the seat whose turn it is.
int GetActingSeat(const Game& game);

/// Lists the legal actions that the search considers. It leaves out moves and hero powers, and offers each
/// board card on one slot only.
class ActionFinder {
public:
    /// A card with at least this much hp goes to the front row.
    static constexpr int kFrontRowHP = 14;

    void Seed(std::uint64_t seed) { random_gen.Seed(seed); }

    /// Appends the answers to the open prompt, or else the acting seat's plays, attacks and abilities. The
    /// end of the turn is for the caller to add.
    void AddActions(const Game& game, ActionList& list);

private:
    void AddCardPlays(const Game& game, const Card& card, ActionList& list);
    void AddSelectActions(const Game& game, ActionList& list);
    /// A random empty slot, in the row that suits the card when there is one; `Slot::None` on a full board.
    Slot GetEmptySlotByHPPreference(const Player& player, const Card& card);

    Random random_gen;
    ListSwap<Card*> card_array;
    ListSwap<Slot> slot_array;
};

}  // namespace Vyrmane::AI

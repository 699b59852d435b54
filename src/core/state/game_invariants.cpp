/*
 * Walks a match state and reports the first rule that it breaks, as a sentence. The checks are
 * chained so that the first failure stops the walk and leaves its text in `fault`. Seats come
 * first, then the cards in the store, then the shared piles, and last the contents of each seat.
 * Two sets carry what was seen from one check to the next, so an instance is good for a single
 * run.
 */
#include <unordered_set>

#include "core/state/game.h"

namespace Vyrmane {
namespace {

/// Each check may rely on the ones before it, so that even a hostile state is walked safely.
class InvariantCheck {
public:
    explicit InvariantCheck(const Game& game) : game(game) {}

    std::string Run() {
        // The order matters: later checks look up seats by id and follow card pointers, which the
        // earlier ones have proved to be sound.
        const bool sound =
            CheckSeatIds() && CheckCards() && CheckSharedPile(game.shared_deck) &&
            CheckSharedPile(game.shared_discard) &&
            std::ranges::all_of(game.players, [this](const Player& seat) { return CheckSeat(seat); });
        return sound ? "" : fault;
    }

private:
    // Returns `holds` unchanged so that calls can be joined with `&&`. When a card is given, its
    // uid and card id go in front of the text.
    bool Require(bool holds, std::string_view otherwise, const Card* card = nullptr) {
        if (!holds) {
            fault = card ? "card '" + card->uid + "' (" + card->card_id + ") " : "";
            fault += otherwise;
        }
        return holds;
    }

    bool CheckSeatIds() {
        int expected_id = 0;
        // Seat ids must run 0, 1, 2: seats numbered 0 and 2 fail at the second one. GetOwner
        // indexes `players` by id and would otherwise reach the wrong seat.
        const auto is_next = [&](const Player& seat) { return seat.player_id == expected_id++; };
        return Require(game.players.size() >= 2, "there are fewer than two seats") &&
               Require(std::ranges::all_of(game.players, is_next), "the seats are not numbered in order") &&
               Require(game.GetPlayer(game.first_player), "the first player has no seat") &&
               Require(game.HasEnded() || game.GetActivePlayer(), "the current player has no seat") &&
               Require(game.GetPlayer(game.selector_player_id), "the prompted player has no seat");
    }

    bool CheckCards() {
        std::unordered_set<std::string_view> uids(game.Cards().All().size());
        return std::ranges::all_of(game.Cards().All(), [&](const std::unique_ptr<Card>& card) {
            return Require(card->Data(), "has no definition", card.get()) &&
                   Require(!card->uid.empty() && uids.insert(card->uid).second, "has no uid of its own",
                           card.get()) &&
                   Require(game.GetPlayer(card->player_id), "belongs to no seat", card.get());
        });
    }

    bool CheckEntry(const Card* card) {
        // The null test has to come first, as the next one dereferences the card.
        return Require(card, "a pile holds a null entry") &&
               Require(game.Cards().Owns(*card), "belongs to another game", card);
    }

    bool CheckPlacedOnce(const Card* card) {
        // `placed` spans the shared piles, the seats' piles and the heroes, so a card that lies in
        // the shared deck and also in a hand is caught at the second place.
        return CheckEntry(card) && Require(placed.insert(card).second, "lies in two places", card);
    }

    bool CheckSharedPile(const CardList& pile) {
        return std::ranges::all_of(pile, [this](const Card* card) { return CheckPlacedOnce(card); });
    }

    bool CheckSeat(const Player& seat) {
        // Fills `listed`, which `is_held` reads, so `cards_all` has to be walked before the hero
        // and the piles.
        const auto is_owned = [&](const Card* card) {
            return CheckEntry(card) &&
                   Require(card->player_id == seat.player_id && listed.insert(card).second,
                           "is listed twice or by the wrong seat", card);
        };
        const auto is_held = [&](const Card* card) {
            return CheckPlacedOnce(card) &&
                   Require(card->player_id == seat.player_id && listed.contains(card),
                           "lies with a seat that does not own it", card);
        };
        const auto is_sound_pile = [&](auto pile) { return std::ranges::all_of(seat.*pile, is_held); };
        const auto is_character = [&](const Card* card) {
            return Require(card->AsCharacter(), "is in the character row but is no character", card);
        };
        const auto has_own_slot = [&](const Card* card) {
            return Require(card->slot.IsValid() && card->slot.p == Slot::GetP(seat.player_id) &&
                               seat.GetSlotCard(card->slot) == card,
                           "has no slot of its own", card);
        };
        const auto wears_nothing = [&](const Card* card) {
            return Require(card->equipped_uid.empty(), "is worn and wears an equipment itself", card);
        };
        // The hero is optional. One that exists goes through `is_held` like a pile entry, so it
        // must be listed by its seat and must not turn up in a pile.
        return std::ranges::all_of(seat.cards_all, is_owned) && (!seat.hero || is_held(seat.hero)) &&
               std::ranges::all_of(Player::kPiles, is_sound_pile) &&
               std::ranges::all_of(seat.cards_character, is_character) &&
               std::ranges::all_of(seat.cards_board, has_own_slot) &&
               std::ranges::all_of(seat.cards_equip, wears_nothing);
    }

    const Game& game;
    std::unordered_set<const Card*> listed;  ///< Seen in a seat's `cards_all`.
    std::unordered_set<const Card*> placed;  ///< Seen in a pile, or as a hero.
    std::string fault;
};

}  // namespace

std::string Game::FindBrokenInvariant() const {
    return InvariantCheck(*this).Run();
}

}  // namespace Vyrmane

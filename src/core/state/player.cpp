/*
 * Keeps the card piles of one seat, answers questions about its board, charges mana and records
 * its history. The piles hold plain pointers, and taking a card out of them leaves its entry in
 * `cards_all`. Adding to a pile does not take the card out of its previous one, so a move has to
 * call RemoveCardFromAllGroups first. Whether a slot is occupied is not stored: it is worked out
 * from the `slot` field of the board cards.
 */
#include "core/state/player.h"

#include "platform/random.h"

namespace Vyrmane {

// The duplicate check compares pointers, so a repeated call for the same card adds no second
// entry.
void Player::TakeOwnership(Card* card) {
    card->player_id = player_id;
    if (!HasCard(cards_all, card)) {
        cards_all.push_back(card);
    }
}

void Player::AddCard(CardList& pile, Card* card) {
    TakeOwnership(card);
    pile.push_back(card);
}

void Player::RemoveCardFromAllGroups(const Card* card) {
    for (const auto pile : kPiles) {
        RemoveCard(this->*pile, card);
    }
    UnequipFromAllCards(card);
}

void Player::UnequipFromAllCards(const Card* equipment) {
    // The search starts from the first board card each time, so the link must be cleared before
    // the next pass, or the same bearer would be found again.
    while (Card* bearer = GetBearerCard(equipment)) {
        bearer->equipped_uid.clear();
    }
}

Card* Player::GetBearerCard(const Card* equipment) const {
    for (Card* card : cards_board) {
        if (equipment && equipment->HasUid(card->equipped_uid)) {
            return card;
        }
    }
    return nullptr;
}

Card* Player::GetSlotCard(Slot slot) const {
    for (Card* card : cards_board) {
        if (card->slot == slot) {
            return card;
        }
    }
    return nullptr;
}

Card* Player::GetRandomCard(const CardList& pile, Random& random) const {
    return pile.empty() ? nullptr : random.Pick(pile);
}

// Keeps the slots whose state equals `occupied`, in the order of Slot::GetAll. If player 0 has a
// single card at column 2, row 1, the empty slots are columns 1 and 3 of row 1, then all of row 2.
// An id without a side adds nothing.
std::vector<Slot>& Player::AppendSlots(std::vector<Slot>& slots, bool occupied) const {
    for (const Slot slot : Slot::GetAll(player_id)) {
        if ((GetSlotCard(slot) != nullptr) == occupied) {
            slots.push_back(slot);
        }
    }
    return slots;
}

std::vector<Slot> Player::GetEmptySlots() const {
    std::vector<Slot> slots;
    return GetEmptySlots(slots);
}

std::vector<Slot> Player::GetOccupiedSlots() const {
    std::vector<Slot> slots;
    return GetOccupiedSlots(slots);
}

Slot Player::PickSlot(Random& random, bool occupied) const {
    thread_local std::vector<Slot> slots;  // Kept between calls, so that a search does not allocate.
    // The buffer still holds the result of the last call on this thread, perhaps for another seat,
    // and AppendSlots does not empty it.
    slots.clear();
    AppendSlots(slots, occupied);
    return slots.empty() ? Slot::None : random.Pick(slots);
}

bool Player::CanPayMana(const Card* card) const {
    return card->Data()->IsDynamicManaCost() || mana >= card->GetMana();
}

// Does not check the balance, so CanPayMana must come first: paying 3 out of 2 would leave -1.
void Player::PayMana(const Card* card) {
    if (!card->Data()->IsDynamicManaCost()) {
        mana -= card->GetMana();
    }
}

bool Player::CanPayAbility(const Card* card, const AbilityData* ability) const {
    return !card->exhausted && card->GetCooldown(ability) == 0;
}

void Player::AddHistory(uint16_t type, const Card* card) {
    ActionHistory& entry = history_list.emplace_back();
    entry.type = type;
    entry.card_id = card->card_id;
    entry.card_uid = card->uid;
}

// The shorter overload appends the entry, so `back()` is the one just made. The overloads below
// build on each other in the same way.
void Player::AddHistory(uint16_t type, const Card* card, const Card* target) {
    AddHistory(type, card);
    history_list.back().target_uid = target->uid;
}

void Player::AddHistory(uint16_t type, const Card* card, const Player* target) {
    AddHistory(type, card);
    history_list.back().target_id = target->player_id;
}

void Player::AddHistory(uint16_t type, const Card* card, const AbilityData* ability) {
    AddHistory(type, card);
    history_list.back().ability_id = ability->id;
}

void Player::AddHistory(uint16_t type, const Card* card, const AbilityData* ability, const Card* target) {
    AddHistory(type, card, ability);
    history_list.back().target_uid = target->uid;
}

void Player::AddHistory(uint16_t type, const Card* card, const AbilityData* ability, const Player* target) {
    AddHistory(type, card, ability);
    history_list.back().target_id = target->player_id;
}

void Player::AddHistory(uint16_t type, const Card* card, const AbilityData* ability, Slot target) {
    AddHistory(type, card, ability);
    history_list.back().slot = target;
}

}  // namespace Vyrmane

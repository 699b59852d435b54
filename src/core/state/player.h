#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/card.h"
#include "core/state/combatant.h"
#include "core/state/slot.h"
#include "platform/record.h"

namespace Vyrmane {

class CardStore;
class Random;

/// One thing that a player did this turn. Fields that do not apply stay empty or 0.
struct ActionHistory {
    uint16_t type = 0;  ///< A `GameAction` code.
    std::string card_id;
    std::string card_uid;
    std::string target_uid;
    std::string ability_id;
    int target_id = 0;
    Slot slot;
    VYR_RECORD(ActionHistory, type, card_id, card_uid, target_uid, ability_id, target_id, slot)
};

/// One seat of a match. The deck and the discard pile are shared, and belong to the `Game`.
class Player : public Combatant {
public:
    int player_id = 0;  ///< Also the index in `Game::players`.
    std::string username;
    std::string avatar;
    std::string cardback;
    std::string deck;
    std::string char_deck;
    bool is_ai = false;
    int ai_level = 0;
    bool connected = false;
    bool ready = false;
    int hp = 0;
    int hp_max = 0;
    int mana = 0;
    int mana_max = 0;
    int kill_count = 0;
    CardList cards_all;  ///< Every card that the seat owns, wherever it lies; one per uid.
    Card* hero = nullptr;
    CardList cards_hand;
    CardList cards_board;
    CardList cards_equip;
    CardList cards_secret;
    CardList cards_temp;       ///< Cards on offer in a prompt.
    CardList cards_character;  ///< Characters waiting to be played; each is a `CardCharacter`.
    std::vector<ActionHistory> history_list;
    VYR_RECORD(Player, player_id, username, avatar, cardback, deck, char_deck, is_ai, ai_level, connected,
               ready, hp, hp_max, mana, mana_max, kill_count, cards_all, hero, cards_hand, cards_board,
               cards_equip, cards_secret, cards_temp, cards_character, traits, ongoing_traits, status,
               ongoing_status, history_list)

    /// The piles of a seat. A card lies in at most one.
    static constexpr std::array kPiles = {&Player::cards_hand,  &Player::cards_board,
                                          &Player::cards_equip, &Player::cards_secret,
                                          &Player::cards_temp,  &Player::cards_character};

    Player() = default;
    explicit Player(int id) : player_id(id) {}

    /// Copies what the rules read, pointing `dest` at the copies in `dest_cards`. Names, looks, connection
    /// and history are left alone.
    static void Clone(const Player& source, Player& dest, const CardStore& dest_cards);

    bool IsReady() const { return ready; }
    bool IsConnected() const { return connected || is_ai; }
    virtual bool IsDead() const { return hp <= 0; }

    /// Makes the card this seat's. To take it from another seat, use `Game::GiveCard`.
    void TakeOwnership(Card* card);
    /// Makes the card this seat's and appends it to one of the seat's piles.
    void AddCard(CardList& pile, Card* card);
    void RemoveCard(CardList& pile, const Card* card) { std::erase(pile, card); }
    /// Takes the card out of this seat's piles and off its bearer. It stays in `cards_all`.
    virtual void RemoveCardFromAllGroups(const Card* card);
    virtual void UnequipFromAllCards(const Card* equipment);

    Card* GetCard(std::string_view uid) const { return FindCard(cards_all, uid); }
    Card* GetHandCard(std::string_view uid) const { return FindCard(cards_hand, uid); }
    Card* GetBoardCard(std::string_view uid) const { return FindCard(cards_board, uid); }
    Card* GetEquipCard(std::string_view uid) const { return FindCard(cards_equip, uid); }
    Card* GetBearerCard(const Card* equipment) const;
    Card* GetSlotCard(Slot slot) const;
    bool HasCard(const CardList& pile, const Card* card) const {
        return std::ranges::find(pile, card) != pile.end();
    }
    bool IsOnBoard(const Card* card) const { return card && GetBoardCard(card->uid); }
    /// Null for an empty pile.
    virtual Card* GetRandomCard(const CardList& pile, Random& random) const;

    Slot GetRandomSlot(Random& random) const { return Slot::GetRandom(player_id, random); }
    /// Appends to `slots`, without emptying it first, and returns it.
    std::vector<Slot>& GetEmptySlots(std::vector<Slot>& slots) const { return AppendSlots(slots, false); }
    std::vector<Slot>& GetOccupiedSlots(std::vector<Slot>& slots) const { return AppendSlots(slots, true); }
    std::vector<Slot> GetEmptySlots() const;
    std::vector<Slot> GetOccupiedSlots() const;
    /// `Slot::None` when there is none.
    virtual Slot GetRandomEmptySlot(Random& random) const { return PickSlot(random, false); }
    virtual Slot GetRandomOccupiedSlot(Random& random) const { return PickSlot(random, true); }

    /// Unlike a card's, this ignores ongoing traits.
    bool HasTrait(TraitKey key) const { return GetTrait(key) != nullptr; }

    /// A card whose cost is chosen at play is free until the choice is made.
    virtual bool CanPayMana(const Card* card) const;
    virtual void PayMana(const Card* card);
    /// Abilities cost no mana: the card must be ready and the ability off cooldown.
    virtual bool CanPayAbility(const Card* card, const AbilityData* ability) const;

    void AddHistory(uint16_t type, const Card* card);
    void AddHistory(uint16_t type, const Card* card, const Card* target);
    void AddHistory(uint16_t type, const Card* card, const Player* target);
    void AddHistory(uint16_t type, const Card* card, const AbilityData* ability);
    void AddHistory(uint16_t type, const Card* card, const AbilityData* ability, const Card* target);
    void AddHistory(uint16_t type, const Card* card, const AbilityData* ability, const Player* target);
    void AddHistory(uint16_t type, const Card* card, const AbilityData* ability, Slot target);

private:
    std::vector<Slot>& AppendSlots(std::vector<Slot>& slots, bool occupied) const;
    Slot PickSlot(Random& random, bool occupied) const;
};

}  // namespace Vyrmane

/*
 * Copies a whole match into another game, reusing the cards, seats and buffers that the
 * destination already has. The cards are copied first, in store order, so that each copy has the
 * same index in its store as its source. Each `Card*` held by a seat or a pile is then translated
 * through that index into a pointer to the copy. Card definitions are not copied: both games point
 * at the same ones.
 */
#include "core/state/game.h"
#include "tools/game_tool.h"

// The AI clones a state for every node of its search. Most texts are empty, or already right in a pooled
// destination, so that is tested before they are copied.

namespace Vyrmane {
namespace {

void Copy(const std::string& source, std::string& dest) {
    if (source.empty()) {
        dest.clear();
    } else {
        dest = source;
    }
}

void CopyTraitsAndStatuses(const Combatant& source, Combatant& dest) {
    CardTrait::CloneList(source.traits, dest.traits);
    CardTrait::CloneList(source.ongoing_traits, dest.ongoing_traits);
    CardStatus::CloneList(source.status, dest.status);
    CardStatus::CloneList(source.ongoing_status, dest.ongoing_status);
}

}  // namespace

void Card::Clone(const Card& source, Card& dest) {
    // The ids are taken to follow from the definitions, so a recycled card that already has the
    // right `data` and `vdata` skips two string copies. Code that changes a definition must
    // therefore change the matching id with it.
    if (dest.data != source.data || dest.vdata != source.vdata) {
        dest.data = source.data;
        dest.vdata = source.vdata;
        dest.card_id = source.card_id;
        dest.variant_id = source.variant_id;
    }
    Copy(source.uid, dest.uid);
    dest.player_id = source.player_id;
    dest.slot = source.slot;
    dest.exhausted = source.exhausted;
    dest.damage = source.damage;
    dest.mana = source.mana;
    dest.attack = source.attack;
    dest.hp = source.hp;
    dest.mana_ongoing = source.mana_ongoing;
    dest.attack_ongoing = source.attack_ongoing;
    dest.hp_ongoing = source.hp_ongoing;
    Copy(source.equipped_uid, dest.equipped_uid);
    CopyTraitsAndStatuses(source, dest);
    GameTool::CloneListRef(source.abilities, dest.abilities);
    GameTool::CloneListRef(source.abilities_ongoing, dest.abilities_ongoing);
    GameTool::CloneListRef(source.ability_chants, dest.ability_chants);
    // The attack count exists on characters alone, so it is copied when both sides are characters.
    if (CardCharacter* character = dest.AsCharacter(); character && source.AsCharacter()) {
        character->attack_count = source.AsCharacter()->attack_count;
    }
}

Card& Card::CloneNew(const Card& source, CardStore& store) {
    // The store is asked for a card of the same kind as the source, character or not, since Clone
    // cannot change the kind. The store keeps ownership of the card returned.
    Card& copy = store.Recycle(source.AsCharacter() != nullptr);
    Clone(source, copy);
    return copy;
}

void Card::CloneDict(const CardStore& source, CardStore& dest) {
    // Resetting the count puts the old cards up for reuse without freeing them. Copies are then
    // taken in source order, which is what makes the indexes of both stores agree.
    dest.count = 0;
    for (const auto& card : source.All()) {
        CloneNew(*card, dest);
    }
}

void Card::CloneNull(const CardStore& copies, const Card* source, Card*& dest) {
    // A source card with `store_index` 7 becomes the card at index 7 of `copies`. This holds only
    // after CloneDict has filled that store from the source's own; a null stays null.
    dest = source ? copies.cards[source->store_index].get() : nullptr;
}

void Card::CloneListRef(const CardStore& copies, const CardList& source, CardList& dest) {
    // Resizing keeps the capacity of a reused list, and the loop overwrites each entry, so no old
    // pointer survives.
    dest.resize(source.size());
    for (size_t index = 0; index < source.size(); ++index) {
        CloneNull(copies, source[index], dest[index]);
    }
}

// `dest_cards` must already hold the copies, because the hero, `cards_all` and the piles are all
// resolved against it.
void Player::Clone(const Player& source, Player& dest, const CardStore& dest_cards) {
    dest.player_id = source.player_id;
    dest.is_ai = source.is_ai;
    dest.ai_level = source.ai_level;
    dest.hp = source.hp;
    dest.hp_max = source.hp_max;
    dest.mana = source.mana;
    dest.mana_max = source.mana_max;
    dest.kill_count = source.kill_count;
    Card::CloneNull(dest_cards, source.hero, dest.hero);
    Card::CloneListRef(dest_cards, source.cards_all, dest.cards_all);
    for (const auto pile : kPiles) {
        Card::CloneListRef(dest_cards, source.*pile, dest.*pile);
    }
    CopyTraitsAndStatuses(source, dest);
}

void Game::CloneHash(const std::vector<AbilityId>& source, std::vector<AbilityId>& dest) {
    GameTool::CloneListRef(source, dest);
}

void Game::Clone(const Game& source, Game& dest) {
    // Cloning a game into itself would reset the count of the very store that is being read.
    if (&source == &dest) {
        return;
    }
    // Must come before the seats and the shared piles, whose pointers are looked up in the filled
    // store.
    Card::CloneDict(source.card_store, dest.card_store);
    dest.game_uid = source.game_uid;
    dest.settings = source.settings;
    dest.first_player = source.first_player;
    dest.current_player = source.current_player;
    dest.turn_count = source.turn_count;
    dest.turn_timer = source.turn_timer;
    dest.state = source.state;
    dest.phase = source.phase;
    // Seats that exist already are kept along with their lists, and Player::Clone then overwrites
    // them.
    dest.players.resize(source.players.size());
    for (size_t seat = 0; seat < source.players.size(); ++seat) {
        Player::Clone(source.players[seat], dest.players[seat], dest.card_store);
    }
    dest.selector = source.selector;
    dest.selector_player_id = source.selector_player_id;
    Copy(source.selector_ability_id, dest.selector_ability_id);
    Copy(source.selector_caster_uid, dest.selector_caster_uid);
    Copy(source.last_played, dest.last_played);
    Copy(source.last_target, dest.last_target);
    Copy(source.last_destroyed, dest.last_destroyed);
    Copy(source.last_summoned, dest.last_summoned);
    Copy(source.ability_triggerer, dest.ability_triggerer);
    dest.rolled_value = source.rolled_value;
    dest.selected_value = source.selected_value;
    CloneHash(source.ability_played, dest.ability_played);
    Card::CloneListRef(dest.card_store, source.shared_deck, dest.shared_deck);
    Card::CloneListRef(dest.card_store, source.shared_discard, dest.shared_discard);
}

std::unique_ptr<Game> Game::CloneNew(const Game& source) {
    auto clone = std::make_unique<Game>();
    Clone(source, *clone);
    return clone;
}

}  // namespace Vyrmane

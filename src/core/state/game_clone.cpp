#include "core/state/game.h"

// The AI clones a state for every node of its search. Most lists of most cards are empty and most texts are
// already right in a pooled destination, so the helpers below test for that before they copy.

namespace Vyrmane {
namespace {

template <class Container>
void Copy(const Container& source, Container& dest) {
    if (source.empty()) {
        dest.clear();
    } else {
        dest = source;
    }
}

void CopyTraitsAndStatuses(const Combatant& source, Combatant& dest) {
    Copy(source.traits, dest.traits);
    Copy(source.ongoing_traits, dest.ongoing_traits);
    Copy(source.status, dest.status);
    Copy(source.ongoing_status, dest.ongoing_status);
}

void CopyPile(const CardList& source, CardList& dest, const CardStore& dest_cards) {
    dest.resize(source.size());
    std::ranges::transform(source, dest.begin(), [&](const Card* card) { return dest_cards.CopyOf(card); });
}

}  // namespace

void Card::Clone(const Card& source, Card& dest) {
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
    Copy(source.abilities, dest.abilities);
    Copy(source.abilities_ongoing, dest.abilities_ongoing);
    Copy(source.ability_chants, dest.ability_chants);
    if (CardCharacter* character = dest.AsCharacter(); character && source.AsCharacter()) {
        character->attack_count = source.AsCharacter()->attack_count;
    }
}

void Player::Clone(const Player& source, Player& dest, const CardStore& dest_cards) {
    dest.player_id = source.player_id;
    dest.is_ai = source.is_ai;
    dest.ai_level = source.ai_level;
    dest.hp = source.hp;
    dest.hp_max = source.hp_max;
    dest.mana = source.mana;
    dest.mana_max = source.mana_max;
    dest.kill_count = source.kill_count;
    dest.hero = dest_cards.CopyOf(source.hero);
    CopyPile(source.cards_all, dest.cards_all, dest_cards);
    for (const auto pile : kPiles) {
        CopyPile(source.*pile, dest.*pile, dest_cards);
    }
    CopyTraitsAndStatuses(source, dest);
}

void Game::Clone(const Game& source, Game& dest) {
    if (&source == &dest) {
        return;
    }
    dest.card_store.CloneFrom(source.card_store);
    dest.game_uid = source.game_uid;
    dest.settings = source.settings;
    dest.first_player = source.first_player;
    dest.current_player = source.current_player;
    dest.turn_count = source.turn_count;
    dest.turn_timer = source.turn_timer;
    dest.state = source.state;
    dest.phase = source.phase;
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
    Copy(source.ability_played, dest.ability_played);
    CopyPile(source.shared_deck, dest.shared_deck, dest.card_store);
    CopyPile(source.shared_discard, dest.shared_discard, dest.card_store);
}

std::unique_ptr<Game> Game::CloneNew(const Game& source) {
    auto clone = std::make_unique<Game>();
    Clone(source, *clone);
    return clone;
}

}  // namespace Vyrmane

/*
 * Builds the seats of a match, answers whose turn it is, and finds, draws and moves cards. Lookups
 * by uid share one helper that walks a chosen pile seat by seat, while cards in the shared piles
 * are found separately. Moving a card goes through three steps in a fixed order: out of its old
 * pile, over to its new owner, onto the end of the new pile.
 */
#include "core/state/game.h"

#include <utility>

#include "platform/random.h"

namespace Vyrmane {

// Seats are numbered from 0 in order, so a seat's id is also its index in `players`; GetPlayer and
// GetOwner index by it.
Game::Game(std::string uid, int nb_players) : game_uid(std::move(uid)), settings(GameSettings::Default()) {
    for (int id = 0; id < nb_players; ++id) {
        players.emplace_back(id);
    }
}

bool Game::AreAllPlayersReady() const {
    // The count is held against the settings, not against the seats that were made: with
    // `settings.nb_players` at 2, one ready seat is not enough.
    return std::ranges::count_if(players, &Player::IsReady) >= settings.nb_players;
}

bool Game::AreAllPlayersConnected() const {
    return std::ranges::count_if(players, &Player::IsConnected) >= settings.nb_players;
}

bool Game::IsPlayerTurn(const Player* player) const {
    return IsPlayerActionTurn(player) || IsPlayerSelectorTurn(player);
}

bool Game::IsPlayerActionTurn(const Player* player) const {
    return player && player->player_id == current_player && state == GameState::Play &&
           selector == SelectorType::None;
}

bool Game::IsPlayerSelectorTurn(const Player* player) const {
    return player && player->player_id == selector_player_id && state == GameState::Play &&
           selector != SelectorType::None;
}

Card* Game::FindInSeats(CardList Player::*pile, std::string_view uid) const {
    // An empty uid means no card, so an unset field such as `equipped_uid` can be passed in as it
    // is and gives null.
    if (uid.empty()) {
        return nullptr;
    }
    for (const Player& player : players) {
        if (Card* card = FindCard(player.*pile, uid)) {
            return card;
        }
    }
    return nullptr;
}

Card* Game::GetCard(std::string_view uid) const {
    if (Card* card = FindInSeats(&Player::cards_all, uid)) {
        return card;
    }
    // A card in a shared pile need not be listed by a seat, so these piles are searched as well.
    Card* card = GetDeckCard(uid);
    return card ? card : GetDiscardCard(uid);
}

Card* Game::GetSlotCard(Slot slot) const {
    for (const Player& player : players) {
        if (Card* card = player.GetSlotCard(slot)) {
            return card;
        }
    }
    return nullptr;
}

Card* Game::GetEquipPartner(const Card& card) const {
    return card.Data()->IsEquipment() ? GetOwner(card).GetBearerCard(&card) : GetEquipCard(card.equipped_uid);
}

Player* Game::GetRandomPlayer(Random& random) {
    // One draw decides between two seats: 0.3 gives seat 1 and 0.7 gives seat 0.
    return GetPlayer(random.NextDouble() < 0.5 ? 1 : 0);
}

Card* Game::GetRandomBoardCard(Random& random) {
    // The seat is drawn before the card, so a seat with one board card comes up as often as a seat
    // with five.
    const Player* player = GetRandomPlayer(random);
    return player ? player->GetRandomCard(player->cards_board, random) : nullptr;
}

Slot Game::GetRandomSlot(Random& random) {
    const Player* player = GetRandomPlayer(random);
    return player ? player->GetRandomSlot(random) : Slot::None;
}

void Game::AddToSharedDeck(Card* card) {
    if (card) {
        shared_deck.push_back(card);
    }
}

void Game::AddToSharedDiscard(Card* card) {
    if (card) {
        shared_discard.push_back(card);
    }
}

void Game::AddRangeToSharedDeck(const CardList& cards) {
    shared_deck.insert(shared_deck.end(), cards.begin(), cards.end());
}

void Game::AddRangeToSharedDiscard(const CardList& cards) {
    shared_discard.insert(shared_discard.end(), cards.begin(), cards.end());
}

void Game::RemoveFromPiles(const Card* card) {
    Player& owner = GetOwner(*card);
    // Tested before the card leaves its groups, because `cards_equip` is what shows that it is
    // worn.
    if (owner.HasCard(owner.cards_equip, card)) {
        // The bearer may have left the board or changed sides a moment ago, so the seat would not find it.
        for (const auto& bearer : card_store.All()) {
            if (card->HasUid(bearer->equipped_uid)) {
                bearer->equipped_uid.clear();
            }
        }
    }
    owner.RemoveCardFromAllGroups(card);
    std::erase(shared_deck, card);
    std::erase(shared_discard, card);
}

void Game::GiveCard(Card* card, Player& owner) {
    if (card->player_id != owner.player_id) {
        std::erase(GetOwner(*card).cards_all, card);
    }
    owner.TakeOwnership(card);
}

void Game::MoveToPile(Card* card, Player& owner, CardList Player::*pile) {
    // This finds the old seat through the card's `player_id`, so it has to run before GiveCard
    // changes the owner.
    RemoveFromPiles(card);
    GiveCard(card, owner);
    (owner.*pile).push_back(card);
}

}  // namespace Vyrmane

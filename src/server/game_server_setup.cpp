// What happens before the game starts: settings and decks.

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "core/content/deck_data.h"
#include "core/state/game_action.h"
#include "platform/log.h"
#include "server/game_server.h"
#include "server/peer_texts.h"

namespace Vyrmane::Server {
namespace {

/// What decides how a match is played and whether it is reported.
bool IsSameKind(const GameSettings& a, const GameSettings& b) {
    return a.game_type == b.game_type && a.game_mode == b.game_mode && a.nb_players == b.nb_players;
}

bool FitsInAMatch(const UserDeckData& deck) {
    std::int64_t cards = 0;
    for (const UserCardData& entry : deck.cards)
        cards += std::max(entry.quantity, 0);
    return cards <= GameServer::kMaxDeckCards;
}

}  // namespace

Player* GameServer::GetOpenSeat(int player_id) const {
    Player* player = game_data->GetPlayer(player_id);
    return player && !player->ready && !HasGameStarted() ? player : nullptr;
}

void GameServer::SetGameSettings(const GameSettings& settings) {
    if (HasGameStarted() || settings.nb_players != nb_players ||
        !AreShortEnough(settings.server_url, settings.game_uid, settings.scene, settings.level))
        return;
    // The first settings are the match's: a later player may not turn a ranked match into another kind. Each
    // player's own arena, or a level left from an adventure, does not make another match, and changes
    // nothing.
    if (!settings_taken) {
        settings_taken = true;
        game_data->settings = settings;
        // What a player was told to join may hold a ticket, which is that player's alone.
        game_data->settings.game_uid = game_uid;
        RefreshAll();
    } else if (!IsSameKind(settings, game_data->settings)) {
        Log::Warning("Match {}: other settings refused", game_uid);
    }
}

void GameServer::SetPlayerSettings(int player_id, const PlayerSettings& settings) {
    Player* player = GetOpenSeat(player_id);
    if (!player ||
        !AreShortEnough(settings.avatar, settings.cardback, settings.deck.tid, settings.charDeck.tid))
        return;
    // Each load is a request to the backend, so a peer must not be able to pile them up.
    Task<>& deck_load = deck_loads[player_id];
    if (deck_load.IsPending())
        return;
    player->avatar = settings.avatar;
    player->cardback = settings.cardback;
    player->is_ai = false;
    player->char_deck = settings.charDeck.tid;
    deck_load = SetPlayerDeck(player_id, player->username, settings.deck, settings.charDeck);
    RefreshAll();
}

void GameServer::SetPlayerSettingsAI(int player_id, const PlayerSettings& settings) {
    const Player* opponent = game_data->GetOpponentPlayer(player_id);
    Player* player = opponent && !is_dedicated_server ? GetOpenSeat(opponent->player_id) : nullptr;
    if (!player)
        return;
    player->username = settings.username;
    player->avatar = settings.avatar;
    player->cardback = settings.cardback;
    player->is_ai = true;
    player->ai_level = settings.ai_level;
    player->char_deck = settings.charDeck.tid;
    SetPlayerDeck(player->player_id, settings.username, settings.deck, settings.charDeck);
    RefreshAll();
}

Task<> GameServer::SetPlayerDeck(int player_id, std::string username, UserDeckData deck,
                                 UserDeckData char_deck) {
    if (!GetOpenSeat(player_id))
        co_return;
    std::shared_ptr<UserData> user;
    if (!Authenticator::IsApi())
        user = Authenticator::Get()->GetUserData();
    else if (ApiClient* api = ApiClient::Get())
        user = co_await api->LoadUserData(username);

    // The backend takes its time, so the seat may have closed meanwhile.
    Player* player = GetOpenSeat(player_id);
    if (!player || !GiveDeck(*player, user.get(), deck))
        co_return;
    GiveCharacters(*player, user.get(), char_deck);
    player->ready = true;
    SendPlayerReady(player);
}

bool GameServer::GiveDeck(Player& player, const UserData* user, const UserDeckData& deck) {
    if (const UserDeckData* saved = user ? user->GetDeck(deck.tid) : nullptr) {
        if (!FitsInAMatch(*saved) || !user->IsDeckValid(*saved)) {
            Log::Info("{} deck is invalid: {}", user->username, saved->title);
            return false;
        }
        gameplay.SetShareDeck(&player, *saved);
    } else if (const DeckData* premade = DeckData::Get(deck.tid)) {
        gameplay.SetShareDeck(&player, *premade);
    } else if (Authenticator::IsTest() && FitsInAMatch(deck)) {
        gameplay.SetShareDeck(&player, deck);
    } else {
        Log::Info("Player {} deck not found: {}", player.player_id, deck.tid);
        return false;
    }
    return true;
}

// A predefined deck is found by the engine itself, and without any deck it deals the starting characters.
void GameServer::GiveCharacters(Player& player, const UserData* user, const UserDeckData& char_deck) {
    player.char_deck = char_deck.tid;
    if (char_deck.tid.empty() || DeckData::Get(char_deck.tid))
        return;
    const UserDeckData* saved = user ? user->GetDeck(char_deck.tid) : nullptr;
    if (saved && FitsInAMatch(*saved) && user->IsDeckValid(*saved))
        gameplay.SetCharacterDeck(&player, *saved);
    else if (Authenticator::IsTest() && FitsInAMatch(char_deck))
        gameplay.SetCharacterDeck(&player, char_deck);
}

void GameServer::SendPlayerReady(const Player* player) {
    if (player && player->ready)
        SendToAll(GameAction::PlayerReady, MsgInt{player->player_id});
    else if (player)
        Log::Warning("{}未准备好", player->username);
}

}  // namespace Vyrmane::Server

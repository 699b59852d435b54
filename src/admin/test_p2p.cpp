/*
 * Sets up a match between two devices from a single test screen. Start fills the launch settings
 * with defaults, Login adds the player's profile and opens the deck panel, and TakeChosenDeck
 * copies the chosen deck in before hosting or joining. Both ways end in StartGame, which adds the
 * game type and address and changes scene, so the launch settings must be complete by then.
 */
#include "admin/test_p2p.h"

#include "accounts/authenticator.h"
#include "client/game_client.h"
#include "core/content/gameplay_data.h"
#include "net/vyr_network.h"
#include "platform/preferences.h"
#include "tools/scene_nav.h"

namespace Vyrmane::UI {

using Client::GameClient;

VYR_BEHAVIOUR(TestP2P);

void TestP2P::Start() {
    deck_panel = Require<UIPanel>("deck_panel");
    join_panel = Require<UIPanel>("join_panel");
    username = Require<InputField>("username");
    password = Require<InputField>("password");
    deck_selector = Require<DeckSelector>("deck_selector");
    deck_preview = Require<DeckDisplay>("deck_preview");
    join_ip = Require<InputField>("join_ip");
    error = Require<Text>("error");
    BindButton("login", this, &TestP2P::OnClickLogin);
    BindButton("host", this, &TestP2P::OnClickHost);
    BindButton("go_join", this, &TestP2P::OnClickGoJoin);
    BindButton("join", this, &TestP2P::OnClickJoin);
    BindButton("deck_back", this, &TestP2P::OnClickBack);
    BindButton("join_back", this, &TestP2P::OnClickBack);
    deck_selector->onChange.Add(this, &TestP2P::OnChangeDeck);

    Client::MatchLaunch& launch = GameClient::Launch();
    launch.game_settings = GameSettings::Default();
    // Both devices use the same fixed id, so the host and the joiner name the same match.
    launch.game_settings.game_uid = "test_p2p";
    launch.player_settings = PlayerSettings::Default();
}

void TestP2P::OnClickLogin() {
    if (!username->GetText().empty())
        Login(username->GetText(), password->GetText());
}

Task<> TestP2P::Login(std::string user, std::string secret) {
    error->SetText("");
    Authenticator& auth = VyrNetwork::Get().Auth();
    if (!co_await auth.Login(std::move(user), std::move(secret))) {
        error->SetText(auth.GetError());
        co_return;
    }
    const auto profile = co_await auth.LoadUserData();
    PlayerSettings& player = GameClient::Launch().player_settings;
    // Without a profile the login still counts, and the avatar and card back stay as they were.
    if (profile) {
        player.avatar = profile->GetAvatar();
        player.cardback = profile->GetCardback();
    }
    deck_panel->Show();
    // Copied before the refresh: if the selector reports a change, TakeChosenDeck overwrites
    // charDeck and the earlier choice is lost.
    const std::string chosen = player.charDeck.tid;
    deck_selector->RefreshDeckList();
    deck_selector->SelectDeck(chosen);
    deck_preview->SetDeck(deck_selector->GetDeckID());
}

void TestP2P::OnChangeDeck(const std::string& deck_id) {
    TakeChosenDeck();
    Preferences::Get().SetString("vyr_deck", deck_id);
    deck_preview->SetDeck(deck_id);
}

// As from the hub: the chosen deck is the seat's characters, and both seats draw from the share deck.
void TestP2P::TakeChosenDeck() {
    PlayerSettings& player = GameClient::Launch().player_settings;
    const DeckData* shared = GameplayData::Get().share_deck;
    // If the selector gives no deck, the default one is used. Without a share deck, the player
    // draws from the chosen deck itself.
    player.charDeck = deck_selector->GetDeck().value_or(UserDeckData::Default());
    player.deck = shared ? UserDeckData(*shared) : player.charDeck;
}

void TestP2P::OnClickHost() {
    TakeChosenDeck();
    // The host connects to itself, hence the loopback address.
    StartGame(GameType::HostP2P, "127.0.0.1");
}

void TestP2P::OnClickGoJoin() {
    TakeChosenDeck();
    deck_panel->Hide();
    join_panel->Show();
}

void TestP2P::OnClickJoin() {
    if (!join_ip->GetText().empty())
        StartGame(GameType::Multiplayer, join_ip->GetText());
}

void TestP2P::OnClickBack() {
    // Steps back one panel. From the join panel it returns to the deck panel; from the deck panel,
    // join_panel is not visible, so both end up hidden.
    deck_panel->SetVisible(join_panel->IsVisible());
    join_panel->SetVisible(false);
}

void TestP2P::StartGame(GameType type, const std::string& server_url) {
    // A second click before the scene changes is ignored, since starting stays true.
    if (std::exchange(starting, true))
        return;
    Client::MatchLaunch& launch = GameClient::Launch();
    launch.game_settings.game_type = type;
    launch.game_settings.server_url = server_url;
    // An offline host opens no port, so nobody could join it. Later matches keep the build's own setting.
    launch.solo_type = SoloType::UseNetwork;
    SceneNav::GoTo(launch.game_settings.GetScene());
}

}  // namespace Vyrmane::UI

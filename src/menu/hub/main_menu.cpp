// The hub's login check, header, deck choice and small buttons.

#include "menu/hub/main_menu.h"

#include "accounts/ads/brivo_ad_manager.h"
#include "audio/audio_tool.h"
#include "battle/overlay/game_ui.h"
#include "client/game_client.h"
#include "client/game_client_matchmaker.h"
#include "menu/hub/ad_reward_panel.h"
#include "menu/hub/adventure_panel.h"
#include "menu/hub/deck_display.h"
#include "menu/hub/deck_selector.h"
#include "menu/hub/matchmaking_panels.h"
#include "menu/hub/signed_in_user.h"
#include "menu/settings/settings_panel.h"
#include "menu/settings/tutorial_panel.h"
#include "menu/shop/purchase_panel.h"
#include "menu/social/friend_panel.h"
#include "menu/social/mail_panel.h"
#include "menu/social/player_panel.h"
#include "net/vyr_network.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "tools/scene_nav.h"
#include "ui/avatar_ui.h"
#include "ui/black_panel.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;
using Client::MatchLaunch;

constexpr int kFramesPerSecond = 120;
constexpr float kMusicVolume = 0.1F;
constexpr float kAmbienceVolume = 0.5F;

// The name "Ana" gives "vyr_deck_Ana", so each name on a device keeps its own choice.
std::string DeckKey() {
    return MainMenu::kDeckKey + SignedInName();
}

}  // namespace

VYR_BEHAVIOUR(MainMenu);

void MainMenu::Awake() {
    App::Get().SetTargetFrameRate(kFramesPerSecond);
    // The launch data outlives the scene, so each visit to the hub starts again from the default
    // match settings. The player's settings are left alone here; AfterLogin decides whether they
    // still apply.
    GameClient::Launch().game_settings = GameSettings::Default();

    username_txt = Require<Text>("hub_username");
    level_txt = Require<Text>("hub_level");
    credits_txt = Require<Text>("hub_coins");
    plays_txt = Require<Text>("hub_plays");
    avatar = Require<AvatarUI>("hub_avatar");
    loader = Require("hub_loader");
    deck_selector = Require<DeckSelector>("deck_selector");
    deck_preview = Find<DeckDisplay>("deck_preview");
    // May be null, so it is tested before each use, unlike the widgets fetched with Require.
    ad_reward_panel = AdRewardPanel::Get();

    BindButton("solo_simple", this, &MainMenu::OnClickSoloSimple);
    BindButton("solo_medium", this, &MainMenu::OnClickSoloMedium);
    BindButton("solo_height", this, &MainMenu::OnClickSoloHeight);
    BindButton("play_ranked", this, &MainMenu::OnClickPvP);
    BindButton("play_adventure", this, &MainMenu::OnClickAdventure);
    BindButton("play_code", this, &MainMenu::OnClickPlayCode);
    BindButton("hub_avatar", this, [] { PlayerPanel::Get()->Show(); });
    BindButton("hub_friends", this, [] { FriendPanel::Get()->Show(); });
    BindButton("hub_buy_coins", this, [] { PurchasePanel::Get()->Show(); });
    BindButton("open_tutorial", this, &MainMenu::OnClickTutorial);
    BindButton("open_settings", this, &MainMenu::OnClickSettings);
    BindButton("logout", this, &MainMenu::OnClickLogout);
    BindButton("quit", this, &MainMenu::OnClickQuit);
}

void MainMenu::Start() {
    // Covers the hub until AfterLogin hides it, so the screen is not seen before the login is
    // settled.
    BlackPanel::Get()->Show(/*instant=*/true);
    AudioTool::Get().PlayMusic("music", Authored("music", ""), kMusicVolume);
    AudioTool::Get().PlaySFX("ambience", Authored("ambience", ""), kAmbienceVolume, /*priority=*/true,
                             /*loop=*/true);
    Require<Text>("hub_version")->SetText(fmt::format("Version {}", App::GetVersion()));

    // Has to be added before AfterLogin fills the list, or the first selection would not reach
    // OnChangeDeck.
    deck_selector->onChange.Add(this, &MainMenu::OnChangeDeck);
    if (ad_reward_panel)
        ad_reward_panel->onClickWatchAd.Add(this, &MainMenu::OnClickWatchAd);

    if (VyrNetwork::Get().Auth().IsConnected())
        AfterLogin();
    else
        RefreshLogin();
}

// Coins, plays and the search state are read every frame, so code that spends a play, grants some
// or stops a search need not refresh the labels.
void MainMenu::Update() {
    if (const auto user = SignedInProfile())
        credits_txt->SetText(GameUI::FormatNumber(user->coins));
    plays_txt->SetText(deck_selector->IsSelectedFreeDeck()
                           ? "免费卡组，不限次数"
                           : fmt::format("自建卡组，剩余 {} 次", DeckSelector::GetRemainingAdPlays()));

    const bool searching = GameClientMatchmaker::Get()->IsMatchmaking();
    // Loader and panel follow the matchmaker alone, whoever started or ended the search.
    loader->SetActive(searching);
    MatchmakingPanel::Get()->SetVisible(searching);
}

// Runs on after Start has returned. If the login cannot be renewed, the hub is left with its black
// cover still up.
Task<> MainMenu::RefreshLogin() {
    if (co_await Authenticator::Get()->RefreshLogin())
        AfterLogin();
    else
        SceneNav::GoTo("LoginMenu");
}

// Runs once the account is connected, by either way through Start. The exchange stores the current
// name and yields the former one: a launch last used by "Ana" and now by "Bo" gets default player
// settings, while the same name keeps them.
void MainMenu::AfterLogin() {
    BlackPanel::Get()->Hide();
    GameClientMatchmaker::Get()->onMatchmaking.Add(this, &MainMenu::OnMatchmakingDone);
    GameClientMatchmaker::Get()->onMatchList.Add(this, &MainMenu::OnReceiveObserver);
    MatchLaunch& launch = GameClient::Launch();
    // The settings outlive a sign-out: another name must not play with the previous one's deck or looks.
    if (std::exchange(launch.player_account, SignedInName()) != SignedInName())
        launch.player_settings = PlayerSettings::Default();
    // Only the id is known at this point; OnChangeDeck puts in the full deck when the selection
    // reports it.
    launch.player_settings.deck.tid = Preferences::Get().GetString(DeckKey());
    // The free decks can be played even if the profile never arrives.
    RefreshDeckList();
    // Not awaited: the hub can be used while the profile loads.
    RefreshUserData();
}

Task<> MainMenu::RefreshUserData() {
    const auto user = co_await Authenticator::Get()->LoadUserData();
    // Without a profile the labels stay as they are and the list filled by AfterLogin remains.
    if (!user)
        co_return;
    username_txt->SetText(user->username);
    level_txt->SetText(fmt::format("等级 {}", user->GetLevel()));
    if (AvatarUI::IsAddress(user->avatar))
        Log::Info("{}", user->avatar);
    avatar->SetAvatarFromProfile(user->avatar);
    // The second filling, now with the profile there, adds the player's own valid decks and can
    // restore a saved choice that was not listed before.
    RefreshDeckList();
}

void MainMenu::RefreshDeckList() {
    deck_selector->RefreshDeckList();
    // Not the id in the player's settings: any search, even a cancelled one, puts the shared deck there.
    deck_selector->SelectDeck(Preferences::Get().GetString(DeckKey()));
    // Noted as already announced, so that a later report of the same id ends before the ad panel
    // in OnChangeDeck.
    announced_deck = deck_selector->GetDeckID();
    // Called directly, so the preview is right even when the selection did not change and nothing
    // was reported.
    RefreshDeck(announced_deck);
}

void MainMenu::RefreshDeck(const std::string& deck_id) {
    if (deck_preview)
        deck_preview->SetDeck(deck_id);
}

// Hears of choices by the player and of those made while the list is refilled. The preference and
// the preview follow each of them, the launch settings only while no match is on its way.
void MainMenu::OnChangeDeck(const std::string& deck_id) {
    // A profile that arrives late refills the list, which must not replace the deck of a match on its way.
    if (!starting && !GameClientMatchmaker::Get()->IsMatchmaking())
        GameClient::Launch().player_settings.deck = deck_selector->GetDeck().value_or(UserDeckData());
    Preferences::Get().SetString(DeckKey(), deck_id);
    RefreshDeck(deck_id);

    // The exchange records the new id and yields the old one. Going from "a" to "b" continues,
    // while a second report of "b" stops here and does not bring the panel back.
    if (std::exchange(announced_deck, deck_id) == deck_id || !ad_reward_panel)
        return;
    // Shown for one of the player's own decks with no plays left, and hidden again once the choice
    // can be played.
    ad_reward_panel->SetVisible(!deck_selector->CanPlay());
    // Loading starts now, ahead of a possible click on the panel's button.
    if (!deck_selector->CanPlay())
        BrivoAdManager::Get().PreloadRewardVideo();
}

void MainMenu::OnClickWatchAd() {
    if (!AdSdk::Get()) {
        Log::Warning("[MainMenu] BrivoAdManager 未初始化，本次不发奖");
        return;
    }
    // The hub may be gone by the time the video ends. The handle then tests false and the answer
    // is dropped, where a plain this would dangle.
    BrivoAdManager::Get().ShowRewardVideo([menu = Handle<MainMenu>(this)](bool rewarded) {
        if (menu)
            menu->OnAdAnswered(rewarded);
    });
}

void MainMenu::OnAdAnswered(bool rewarded) {
    if (!rewarded) {
        Log::Info("[MainMenu] 广告未完成，不发奖，小卡片保持显示");
        return;
    }
    // The panel can be missing, but the plays are granted all the same.
    if (ad_reward_panel)
        ad_reward_panel->Hide();
    AdWatchedSuccess();
}

void MainMenu::AdWatchedSuccess() {
    DeckSelector::OnWatchAd();
    Log::Info("广告播放完成，已获得 10 次畅玩机会，剩余: {}", DeckSelector::GetRemainingAdPlays());
}

void MainMenu::OnClickAdventure() {
    AdventurePanel::Get()->Show();
}

void MainMenu::OnClickPlayCode() {
    JoinCodePanel::Get()->Show();
}

void MainMenu::OnClickMail() {
    // Does nothing under an authenticator that is not of the API kind.
    if (Authenticator::IsApi())
        MailPanel::Get()->Show();
}

void MainMenu::OnClickSettings() {
    SettingsPanel::Get()->Show();
}

void MainMenu::OnClickTutorial() {
    TutorialPanel::Get()->Show();
}

// Leaves the launch settings as they are; the name check in AfterLogin replaces them if someone
// else signs in next.
void MainMenu::OnClickLogout() {
    VyrNetwork::Get().Disconnect();
    Authenticator::Get()->Logout();
    FadeToScene("LoginMenu");
}

void MainMenu::OnClickQuit() {
    App::Get().Quit();
}

void MainMenu::FadeToScene(const std::string& scene) {
    BlackPanel::Get()->FadeToRun(scene);
}

}  // namespace Vyrmane::UI

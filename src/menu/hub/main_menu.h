#pragma once

#include <string>

#include "core/state/game_settings.h"
#include "display/view.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane {
struct MatchList;
struct MatchmakingResult;
}  // namespace Vyrmane

namespace Vyrmane::UI {

class AdRewardPanel;
class AvatarUI;
class DeckDisplay;
class DeckSelector;

/// The hub of the scene "Menu": checks the login, shows the profile and the chosen deck, and starts every
/// kind of match by writing `GameClient::Launch()` and loading its scene.
class MainMenu : public View, public Single<MainMenu> {
public:
    /// Followed by the user name, the preference that holds the chosen deck's id.
    static constexpr const char* kDeckKey = "vyr_deck_";

    /// Reloads the profile, then shows it and refreshes the deck list.
    Task<> RefreshUserData();
    void RefreshDeckList();
    void RefreshDeck(const std::string& deck_id);

    // Ways into a match.

    void OnClickSoloSimple();
    void OnClickSoloMedium();
    void OnClickSoloHeight();
    void BeginSolo(int ai_level);
    void OnClickPvP();
    /// Both friends have to call it, each with the other's name.
    void StartChallenge(const std::string& friend_name);
    /// Joins the friend's running match, if there is one.
    void StartObserve(const std::string& friend_name);
    /// Searches among the players who ask for the same group.
    void StartMathmaking(GameMode mode, const std::string& group);
    static void OnClickCancelMatch();

    /// Only the first launch of a scene counts.
    void StartGame(GameType type, GameMode mode);
    void StartGame(GameType type, const std::string& game_uid, const std::string& server_url);
    void StartGame(const std::string& game_uid, const std::string& server_url);
    bool IsStarting() const { return starting; }

    // The other buttons.

    static void OnClickAdventure();
    static void OnClickPlayCode();
    static void OnClickMail();
    static void OnClickSettings();
    static void OnClickTutorial();
    static void OnClickLogout();
    static void OnClickQuit();
    void OnClickWatchAd();

    static void FadeToScene(const std::string& scene);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Task<> RefreshLogin();
    void AfterLogin();
    void OnChangeDeck(const std::string& deck_id);
    void OnAdAnswered(bool rewarded);
    static void AdWatchedSuccess();

    /// Leaves for the login when the account is not connected.
    static bool CheckConnected();
    /// Offers the video when no play is left.
    bool CheckPlays();
    void OnMatchmakingDone(const MatchmakingResult* result);
    void OnReceiveObserver(const MatchList& list);

    Text* username_txt = nullptr;
    Text* level_txt = nullptr;
    Text* credits_txt = nullptr;
    Text* plays_txt = nullptr;
    AvatarUI* avatar = nullptr;
    Widget* loader = nullptr;
    DeckSelector* deck_selector = nullptr;
    DeckDisplay* deck_preview = nullptr;       ///< May be absent.
    AdRewardPanel* ad_reward_panel = nullptr;  ///< May be absent.
    std::string announced_deck;                ///< The last choice that `OnChangeDeck` heard of.
    bool starting = false;
};

}  // namespace Vyrmane::UI

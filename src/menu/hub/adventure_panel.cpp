/*
 * Lists the adventure levels and starts a match from the one clicked. The panel collects its
 * LevelUI entries once in Awake and refreshes them each time it is shown. A click copies the level
 * into the launch settings shared with the game client, and then has MainMenu start the match, so
 * those settings must be complete before StartGame is called.
 */
#include "menu/hub/adventure_panel.h"

#include <fmt/core.h>

#include "client/game_client.h"
#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "menu/hub/main_menu.h"
#include "menu/hub/signed_in_user.h"

namespace Vyrmane::UI {
namespace {

// 100 coins, two packs and one card give "100 · 卡包×2 · " followed by the card's title. The coins
// are listed even when they are 0.
std::string DescribeReward(const LevelData& level) {
    std::string text = std::to_string(level.reward_coins);
    if (!level.reward_packs.empty())
        text += fmt::format(" · 卡包×{}", level.reward_packs.size());
    for (const CardData* card : level.reward_cards)
        text += " · " + card->title;
    return text;
}

/// A level names only the cards to draw from. Without characters of its own a seat gets the starting ones,
/// rather than those of whichever match came before.
void Seat(PlayerSettings& seat, const DeckData* deck) {
    seat.deck = deck ? UserDeckData(*deck) : UserDeckData();
    seat.charDeck = UserDeckData();
}

}  // namespace

VYR_BEHAVIOUR(LevelUI);

void LevelUI::Awake() {
    title = Require<Text>("title");
    subtitle = Require<Text>("subtitle");
    reward = Require<Text>("reward");
    deck = Require<DeckDisplay>("deck");
    completed = Require("completed");
    Require<Button>()->onClick.Add(this, &LevelUI::OnClick);
    level = LevelData::Get(Authored("level", ""));
    completed->SetActive(false);
    // An entry without a valid authored level stays hidden until SetLevel gives it one.
    if (!level)
        Hide();
}

void LevelUI::SetLevel(const LevelData* value) {
    level = value;
    RefreshLevel();
}

void LevelUI::RefreshLevel() {
    if (!level)
        return;
    title->SetText(level->title);
    subtitle->SetText(fmt::format("LEVEL {}", level->level));
    reward->SetText(DescribeReward(*level));
    deck->SetDeck(level->player_deck);
    // Brings back an entry that Awake hid for want of a level.
    SetActive(true);
    // Without a profile the completed mark keeps its last state.
    if (const auto user = SignedInProfile())
        completed->SetActive(user->HasReward(level->id));
}

void LevelUI::OnClick() {
    // The launch settings are shared, so a second click must not overwrite them while a match is
    // already starting.
    if (!level || MainMenu::Get()->IsStarting())
        return;
    Client::MatchLaunch& launch = Client::GameClient::Launch();
    launch.game_settings.level = level->id;
    launch.game_settings.scene = level->scene;
    Seat(launch.player_settings, level->player_deck);
    Seat(launch.ai_settings, level->ai_deck);
    launch.ai_settings.ai_level = level->ai_level;
    MainMenu::Get()->StartGame(GameType::Adventure, GameMode::Casual);
}

VYR_BEHAVIOUR(AdventurePanel);

void AdventurePanel::Awake() {
    UIPanel::Awake();
    level_uis = FindAll<LevelUI>();
}

void AdventurePanel::Show(bool instant) {
    UIPanel::Show(instant);
    // Repeated on each showing, since rewards gained in the meantime change the completed marks.
    RefreshLevels();
}

void AdventurePanel::RefreshLevels() {
    for (LevelUI* level : level_uis)
        level->RefreshLevel();
}

}  // namespace Vyrmane::UI

/*
 * Shows a seat's hero power and casts it when the viewer clicks their own. `Update` reads the hero
 * afresh each frame and sets the picture, text and state of the button. `OnClickPower` makes its
 * own checks before casting and does not rely on what was last displayed.
 */
#include "battle/overlay/hero_ui.h"

#include "battle/board/match_state.h"
#include "battle/overlay/warning_text.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClient;

// Accepts a null hero, so callers can pass on the result of `GetCard` untested.
const AbilityData* PowerOf(const Card* hero) {
    return hero ? hero->GetAbility(AbilityTrigger::Activate) : nullptr;
}

bool CanCastNow(const Card& hero, const AbilityData* ability) {
    // Needs a ready game, as the pointer is not tested. Both callers have a hero from `GetCard`,
    // which gives one only when the player is ready.
    const Game& game = *Client::ReadyGame();
    return game.IsPlayerActionTurn(&game.GetOwner(hero)) && game.CanCastAbility(&hero, ability);
}

}  // namespace

VYR_BEHAVIOUR(HeroUI);

void HeroUI::Awake() {
    Hoverable::Awake();
    opponent = Authored("opponent", false);
    power = Require("power");
    power_image = Require<Image>("power_image");
    power_title = Require<Text>("power_title");
    power_desc = Require<Text>("power_desc");
    Require<Button>()->onClick.Add(this, &HeroUI::OnClickPower);
}

void HeroUI::Update() {
    Hoverable::Update();
    if (!GetPlayer())
        return;
    const Card* hero = GetCard();
    const AbilityData* ability = PowerOf(hero);
    power->SetActive(hero != nullptr);
    if (!hero)
        return;

    power_image->SetSprite(hero->Data()->art_board);
    // A hero without an activated ability shows its own title and an empty description.
    power_title->SetText(ability ? ability->title : hero->Data()->title);
    power_desc->SetStyledText(ability ? ability->GetDesc(hero->Data()) : "");
    power->Set("usable", !opponent && ability && CanCastNow(*hero, ability));
    power->Set("exhausted", hero->exhausted);
    power->Set("cooldown", ability ? hero->GetCooldown(ability) : 0);
}

void HeroUI::OnClickPower() {
    const Card* hero = GetCard();
    const AbilityData* ability = PowerOf(hero);
    // A null ability also covers a missing hero, so `hero` can be dereferenced below.
    if (opponent || !ability)
        return;
    // The cost is checked first so that lack of mana gets a warning; an exhausted hero gets none,
    // since mana would not help.
    if (!hero->exhausted && !GetPlayer()->CanPayAbility(hero, ability))
        WarningText::ShowNoMana();
    else if (CanCastNow(*hero, ability))
        GameClient::Get()->CastAbility(hero, ability);
}

int HeroUI::GetPlayerID() const {
    return Client::SeatID(opponent);
}

Player* HeroUI::GetPlayer() const {
    return Client::ReadyPlayer(opponent);
}

Card* HeroUI::GetCard() const {
    const Player* player = GetPlayer();
    return player ? player->hero : nullptr;
}

HeroUI* HeroUI::GetFocus() {
    return FindFirst([](const HeroUI& each) { return each.IsFocus(); });
}

HeroUI* HeroUI::Get(bool opponent) {
    return FindFirst([opponent](const HeroUI& each) { return each.opponent == opponent; });
}

HeroUI* HeroUI::Get(int player_id) {
    // Any id other than the viewer's counts as the opponent: if the viewer is 0, then 1 gives the
    // opponent's button.
    return Get(player_id != GameClient::Get()->GetPlayerID());
}

}  // namespace Vyrmane::UI

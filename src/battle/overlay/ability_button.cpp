/*
 * Shows one activated ability as a button and casts it on a click. `SetAbility` writes the label
 * at once, but showing and hiding only set a flag that `LateUpdate` applies, so the last call in a
 * frame decides. The card is kept by uid and looked up again whenever it is needed.
 */
#include "battle/overlay/ability_button.h"

#include <fmt/format.h>

#include "battle/board/match_state.h"
#include "battle/board/nearest.h"
#include "battle/hand/player_controls.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(AbilityButton);

void AbilityButton::Awake() {
    face = BindButton("ability_face", this, &AbilityButton::OnClick);
    face->Pointer().onEnter.Add(this, &AbilityButton::MouseEnter);
    face->Pointer().onExit.Add(this, &AbilityButton::MouseExit);
    face->SetActive(false);
}

void AbilityButton::LateUpdate() {
    focus = nextfocus;
    face->SetActive(shown);
    if (shown)
        face->Set("usable", IsEffectivelyInteractable());
}

void AbilityButton::SetAbility(const Card* card, const AbilityData* ability) {
    card_uid = card->uid;
    iability = ability;
    const int cooldown = card->GetCooldown(ability);
    // A cooldown of 2 adds a second line reading "(2)"; at 0 the title stands alone.
    face->SetText(cooldown > 0 ? fmt::format("{}\n({})", ability->title, cooldown) : ability->title);
    shown = true;
}

void AbilityButton::Hide() {
    card_uid.clear();
    iability = nullptr;
    shown = false;
}

bool AbilityButton::IsEffectivelyInteractable() const {
    const Card* card = Client::KnownCard(card_uid);
    // The card and ability are tested before `GetCooldown`, because both can be null, as they are
    // after `Hide`.
    return interactable && card && iability && card->GetCooldown(iability) <= 0;
}

void AbilityButton::OnClick() {
    if (!IsEffectivelyInteractable())
        return;
    // The test above has already ruled out a null card or ability.
    Client::GameClient::Get()->CastAbility(Client::KnownCard(card_uid), iability);
    Client::PlayerControls::Get()->UnselectAll();
}

AbilityButton* AbilityButton::GetFocus(Vec2 position, float range) {
    return Client::FindNearest<AbilityButton>(
        position, range, [](const AbilityButton& each) { return each.focus && each.shown; });
}

AbilityButton* AbilityButton::GetNearest(Vec2 position, float range) {
    return Client::FindNearest<AbilityButton>(position, range, [](const AbilityButton&) { return true; });
}

}  // namespace Vyrmane::UI

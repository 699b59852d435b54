/*
 * Offers an amount from the caster's owner's mana and sends the chosen value when confirmed. A
 * confirmation that comes after the game has moved on only closes the panel.
 */
#include "battle/prompts/cost_selector.h"

#include "battle/board/match_state.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CostSelector);

void CostSelector::Awake() {
    SelectorPanel::Awake();
    selector = Require<NumberSelector>("selector");
    card_ui = Require<CardUI>("caster");
    BindButton("ok", this, &CostSelector::OnClickOK);
}

void CostSelector::Show(const AbilityData* /*ability*/, const Card* caster) {
    Show();
    const Game* game = Client::ReadyGame();
    if (!caster || !game)
        return;
    const int mana = game->GetOwner(*caster).mana;
    card_ui->SetCard(caster->Data(), caster->Variant());
    Node().Set("mana", mana);
    // Set anew at each opening, as the owner's mana and the last value differ between prompts.
    selector->SetMax(mana);
    selector->SetValue(0);
}

void CostSelector::OnClickOK() {
    if (CanAnswer())
        Client::GameClient::Get()->SelectCost(selector->value);
    Hide();
}

}  // namespace Vyrmane::UI

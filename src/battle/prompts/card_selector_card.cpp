#include "battle/prompts/card_selector_card.h"

#include "battle/board/match_state.h"
#include "display/screen.h"
#include "platform/clock.h"

namespace Vyrmane::UI {
namespace {

// The part of the remaining way that is covered per second.
constexpr float kMoveRate = 5;
constexpr float kScaleRate = 2;

}  // namespace

VYR_BEHAVIOUR(CardSelectorCard);

void CardSelectorCard::SetCard(const Card& card) {
    card_uid = card.uid;
    definition = card.Data();
    variant = card.Variant();
}

Card* CardSelectorCard::GetCard() const {
    return Client::KnownCard(card_uid);
}

void CardSelectorCard::SetTarget(Vec2 position, float scale) {
    target_pos = position;
    target_scale = scale;
}

void CardSelectorCard::JumpToTarget() {
    Node().SetPosition(target_pos);
    Node().SetScale(target_scale);
}

void CardSelectorCard::Update() {
    Node().SetPosition(Lerp(Node().GetPosition(), target_pos, kMoveRate * Clock::DeltaTime()));
    Node().SetScale(Lerp(Node().GetScale(), target_scale, kScaleRate * Clock::DeltaTime()));
}

// Drawing every face of a whole deck at once would stall the frame in which the picker opens.
void CardSelectorCard::LateUpdate() {
    const float screen_edge = Node().ScreenToParent(Screen::GetSize()).x;
    if (std::abs(Node().GetPosition().x) < screen_edge + Node().GetSize().x / 2)
        Require<CardUI>()->SetCard(definition, variant);
}

}  // namespace Vyrmane::UI

#include "battle/prompts/card_selector_card.h"

#include "battle/board/match_state.h"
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
    Require<CardUI>()->SetCard(card.Data(), card.Variant());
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

void CardSelectorCard::ShowWithin(float reach) {
    const float nearest = std::min(std::abs(Node().GetPosition().x), std::abs(target_pos.x));
    SetActive(nearest < reach + Node().GetSize().x);
    if (!IsActive())
        JumpToTarget();
}

void CardSelectorCard::Update() {
    Node().SetPosition(Lerp(Node().GetPosition(), target_pos, kMoveRate * Clock::DeltaTime()));
    Node().SetScale(Lerp(Node().GetScale(), target_scale, kScaleRate * Clock::DeltaTime()));
}

}  // namespace Vyrmane::UI

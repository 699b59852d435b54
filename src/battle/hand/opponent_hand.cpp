/*
 * Shows the opponent's hand by its size alone. Each frame Update adds or removes at most one card
 * back, then refreshes the pictures and eases the backs along the fan turned upside down. No back
 * stands for a particular card, so the last one goes whichever card was played.
 */
#include "battle/hand/opponent_hand.h"

#include "battle/board/match_state.h"
#include "core/content/cosmetics.h"
#include "platform/clock.h"

namespace Vyrmane::Client {
namespace {

constexpr Vec2 kDealtFrom{0, 100};  // canvas units
constexpr float kMoveSpeed = 4;
constexpr float kUpsideDownDegrees = 180;

}  // namespace

VYR_BEHAVIOUR(HandCardBack);
VYR_BEHAVIOUR(OpponentHand);

void HandCardBack::Awake() {
    card_sprite = Require<Image>("card_sprite");
    // Turns the picture and not the node, whose angle belongs to the fan.
    SetCardSpriteZRotation(kUpsideDownDegrees);
}

void HandCardBack::SetCardback(const CardbackData* cardback) {
    if (cardback && !cardback->cardback.empty())
        card_sprite->SetSprite(cardback->cardback);
}

void OpponentHand::Awake() {
    card_prefab = Authored("card_prefab", "battle/HandCardBack");
    fan = CardFan::Authored(*this);
}

void OpponentHand::Update() {
    const Player* opponent = ReadyPlayer(/*opponent=*/true);
    if (!opponent)
        return;

    const size_t held = opponent->cards_hand.size();
    // One change a frame: a hand of five takes five frames to appear.
    if (cards.size() < held) {
        cards.push_back(Instantiate<HandCardBack>(card_prefab, &Node()));
        cards.back()->GetRect().SetPosition(kDealtFrom);
    } else if (cards.size() > held) {
        cards.back()->GetObject().Destroy();
        cards.pop_back();
    }

    const CardbackData* cardback = CardbackData::Get(opponent->cardback);
    const float step = kMoveSpeed * Clock::DeltaTime();
    // While surplus backs await removal, only the first `held` are arranged and the others stay
    // where they are.
    const size_t count = std::min(cards.size(), held);
    for (size_t i = 0; i < count; ++i) {
        // Each frame, because an observer can change sides.
        cards[i]->SetCardback(cardback);
        const CardFan::Place place = fan.GetPlace(static_cast<int>(i), static_cast<int>(count));
        Widget& rect = cards[i]->GetRect();
        // Mirrors height and tilt: a place at y -62.5 and angle 25 becomes y 62.5 and angle -25.
        rect.SetPosition(Lerp(rect.GetPosition(), Vec2(place.position.x, -place.position.y), step));
        rect.SetAngle(Lerp(rect.GetAngle(), -place.angle, step));
    }
}

}  // namespace Vyrmane::Client

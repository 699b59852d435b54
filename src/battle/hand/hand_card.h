#pragma once

#include "battle/hand/held_card.h"
#include "platform/instances.h"

namespace Vyrmane::UI {
class CardUI;
}

namespace Vyrmane::Client {

/// The view of one card of the viewer's hand.
class HandCard : public HeldCard, public Family<HandCard> {
public:
    static HandCard* Get(std::string_view uid);
    static HandCard* GetDrag();
    static HandCard* GetFocus();
    static void UnselectAll();
    /// The dragged card when it needs a target, else null.
    static HandCard* GetAiming();

    void SetCard(const Card& card);
    void PlayCard(Slot slot);
    void Kill();

    /// Its place in the fan, set by the hand.
    Vec2 deck_position{0};
    float deck_angle = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnPress() override;
    void PlayOn(const Card& card, Slot slot) override;

private:
    Vec2 GetTargetPosition() const;

    UI::CardUI* card_ui = nullptr;
};

/// The viewer's hand: keeps one view for each card and fans them out.
class HandCardArea : public View, public Single<HandCardArea> {
public:
    /// Whether the card has a view, or has just been played.
    bool HasCard(std::string_view uid) const;
    bool IsDragging() const { return HandCard::GetDrag() != nullptr; }
    /// Keeps a card that has been played out of the hand while the server's answer is awaited.
    void DelayRefresh(const Card& card);

protected:
    void Awake() override;
    void Update() override;

private:
    std::string card_prefab;
    CardFan fan;
    std::vector<Handle<HandCard>> cards;
    std::string last_destroyed;
    float last_destroyed_timer = 0;
};

}  // namespace Vyrmane::Client

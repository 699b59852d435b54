#pragma once

#include <string>

#include "battle/hand/card_motion.h"
#include "core/state/slot.h"
#include "display/view.h"

namespace Vyrmane {
class Card;
struct CardData;
}  // namespace Vyrmane

namespace Vyrmane::Client {

/// A card beside the board that can be tapped to be read and dragged to be played: what a hand card and a
/// line of the character bar have in common.
class HeldCard : public View {
public:
    /// Null when the state no longer holds the card.
    Card* GetCard() const;
    const CardData* GetCardData() const;
    const std::string& GetCardUID() const { return card_uid; }

    bool IsDrag() const { return drag; }
    /// Tapped on a mobile device, hovered on any other, and not dragged.
    bool IsFocus() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// A left press; it may `Select` or `PickUp`.
    virtual void OnPress() = 0;
    /// The card was dropped on a slot in the viewer's turn.
    virtual void PlayOn(const Card& card, Slot slot) = 0;

    void Select();
    void PickUp();
    void LetGo() { drag = selected = false; }

    std::string card_uid;
    CardMotion motion;

private:
    void TryPlayCard(Vec2 point);

    bool hover = false;
    bool drag = false;
    bool selected = false;
    Vec2 picked_up_at{0};
    long selected_in_frame = -1;
};

}  // namespace Vyrmane::Client

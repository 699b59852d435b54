#pragma once

#include "core/state/slot.h"
#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane {
class Card;
class Game;
class Player;
}  // namespace Vyrmane

namespace Vyrmane::Client {

/// A place of the scene that cards can be dropped on. Its node is the area that counts, and must not move;
/// its child "glow" lights up while it is a legal target. Points are in world units.
class BSlot : public View, public Family<BSlot> {
public:
    static BSlot* Get(Slot slot);
    /// Of those that contain the point, the one whose centre is nearest; null when none does.
    static BSlot* GetNearest(Vec2 point);

    virtual Slot GetSlot() const { return Slot::None; }
    virtual Slot GetSlot(Vec2 /*point*/) const { return GetSlot(); }
    virtual Slot GetEmptySlot(Vec2 /*point*/) const { return GetSlot(); }
    virtual Card* GetSlotCard(Vec2 point) const;
    virtual Vec2 GetPosition(Slot /*slot*/) const { return bounds.Centre(); }
    virtual Player* GetPlayer() const { return nullptr; }
    virtual bool HasSlot(Slot slot) const { return GetSlot() == slot; }
    virtual bool IsPlayer() const { return GetSlot().IsPlayerSlot(); }
    virtual bool IsInside(Vec2 point) const { return bounds.Contains(point); }

    bool IsLit() const { return lit; }

protected:
    void Awake() override;
    void Update() override;

    /// Whether it is a legal target of what the viewer is doing.
    virtual bool IsTarget(const Game& /*game*/) const { return false; }

private:
    Widget* render = nullptr;
    Rect bounds;
    float start_alpha = 1;
    bool lit = false;
};

}  // namespace Vyrmane::Client

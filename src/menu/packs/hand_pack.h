#pragma once

#include <string>

#include "battle/hand/card_motion.h"
#include "core/content/pack_data.h"
#include "core/state/user_deck_data.h"
#include "platform/instances.h"

namespace Vyrmane::UI {

/// The player's packs of one kind, in the fan. Dragged up and let go, one of them opens.
class HandPack : public View, public Family<HandPack> {
public:
    void SetPack(const UserCardData& entry);
    void OpenPack();
    /// Takes one pack off the count, and ends the view with the last.
    void Remove();
    void Kill() { GetObject().Destroy(); }

    const PackData* GetPackData() const { return PackData::Get(pack_tid); }
    const std::string& GetPackTid() const { return pack_tid; }
    /// As the profile has it now.
    int GetPackQuantity() const;
    bool IsFocus() const { return focus && !drag; }
    bool IsDrag() const { return drag; }

    static HandPack* Get(std::string_view tid);
    static HandPack* GetDrag();
    static HandPack* GetFocus();

    /// Its place in the fan.
    Client::CardFan::Place place;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPress(const PointerEvent& event);
    void OnRelease(const PointerEvent& event);

    Image* pack_sprite = nullptr;
    Widget* pack_glow = nullptr;
    Text* pack_quantity = nullptr;
    Client::CardMotion motion;
    std::string pack_tid;
    int quantity = 0;
    float focus_timer = 0;
    bool focus = false;
    bool drag = false;
};

}  // namespace Vyrmane::UI

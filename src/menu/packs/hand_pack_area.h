#pragma once

#include <string>
#include <vector>

#include "menu/packs/hand_pack.h"
#include "platform/task.h"

namespace Vyrmane::UI {

/// The fan of the packs that the player owns.
class HandPackArea : public View, public Single<HandPackArea> {
public:
    /// Takes up the stored login, or else leaves for the login scene.
    Task<> RefreshLogin();
    Task<> LoadPacks();
    void RefreshPacks();
    /// Orders the fan by where its packs are now.
    void SortCards();

    /// Keeps the fan from showing that pack again for a moment.
    void DelayRefresh(std::string tid);
    bool HasPack(std::string_view tid) const;

    /// A locked fan slides down and cannot be dragged from.
    void Lock(bool value) { is_locked = value; }
    bool IsLocked() const { return is_locked; }
    bool IsDragging() const { return HandPack::GetDrag() != nullptr; }
    /// Whether the profile has been read and holds no pack.
    bool IsEmpty() const { return loaded && packs.empty(); }

    Event<> onLoadFailed;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ForgetEndedViews();

    Widget* hand_area = nullptr;
    Client::CardFan fan;
    std::vector<Handle<HandPack>> packs;
    Vec2 start_pos{0};
    bool is_locked = false;
    bool loaded = false;
    std::string last_destroyed;
    float last_destroyed_timer = 0;
};

}  // namespace Vyrmane::UI

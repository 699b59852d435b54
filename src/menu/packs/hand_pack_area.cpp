/*
 * Keeps a fan of pack views in step with the player's profile. Start makes sure of a login, then
 * LoadPacks reads the profile and RefreshPacks adds and ends views to match. Update slides the fan
 * for the lock and places each view by its index, so the order of `packs` is the order on screen.
 */
#include "menu/packs/hand_pack_area.h"

#include "accounts/authenticator.h"
#include "menu/profile_change.h"
#include "platform/clock.h"
#include "tools/scene_nav.h"

namespace Vyrmane::UI {
namespace {

constexpr Vec2 kEntry{0, -100};
constexpr Vec2 kLockedOffset{0, -200};
constexpr float kSlideUnitsPerSecond = 200;
constexpr float kDelaySeconds = 0.5F;

}  // namespace

VYR_BEHAVIOUR(HandPackArea);

void HandPackArea::Awake() {
    hand_area = Require("hand_area");
    fan = Client::CardFan::Authored(*this);
}

void HandPackArea::Start() {
    // Both the raised and the lowered target are measured from this, so repeated locking does not
    // shift the fan.
    start_pos = hand_area->GetPosition();
    if (Authenticator::Get() && Authenticator::Get()->IsConnected())
        LoadPacks();
    else
        RefreshLogin();
}

void HandPackArea::Update() {
    const float delta = Clock::DeltaTime();
    last_destroyed_timer += delta;
    const Vec2 target = is_locked ? start_pos + kLockedOffset : start_pos;
    hand_area->SetPosition(MoveTowards(hand_area->GetPosition(), target, kSlideUnitsPerSecond * delta));

    // Must come before the loop, which uses each handle without a null check.
    ForgetEndedViews();
    const int count = static_cast<int>(packs.size());
    for (int i = 0; i < count; ++i) {
        packs[i]->place = fan.GetPlace(i, count);
        // The dragged pack goes on top: among five packs the others have at most 4, and it gets 5.
        packs[i]->Node().SetSortingOrder(packs[i]->IsDrag() ? count : i);
    }
}

Task<> HandPackArea::RefreshLogin() {
    if (Authenticator::Get() && co_await Authenticator::Get()->RefreshLogin())
        LoadPacks();
    else
        SceneNav::GoTo("LoginMenu");
}

Task<> HandPackArea::LoadPacks() {
    // Keeps IsEmpty false while the profile is being read, and after a failed read too.
    loaded = false;
    if (co_await Authenticator::Get()->LoadUserData())
        RefreshPacks();
    else
        onLoadFailed.Raise();
}

void HandPackArea::RefreshPacks() {
    const auto profile = SignedInProfile();
    if (!profile)
        return;
    loaded = true;
    for (const UserCardData& entry : profile->packs) {
        if (entry.quantity <= 0 || !PackData::Get(entry.tid) || HasPack(entry.tid))
            continue;
        auto* view = Instantiate<HandPack>("packs/HandPack", hand_area);
        view->SetPack(entry);
        view->Node().SetPosition(kEntry);
        packs.emplace_back(view);
    }
    for (const auto& view : packs) {
        // Handles may be null here, since ended views leave the list only in ForgetEndedViews.
        if (view && !profile->HasPack(view->GetPackTid()))
            view->Kill();
    }
}

void HandPackArea::SortCards() {
    ForgetEndedViews();
    // A pack dropped between two others takes the place between them, and equal positions keep
    // their order.
    std::ranges::stable_sort(packs, {}, [](const auto& view) { return view->Node().GetWorldPosition().x; });
}

void HandPackArea::DelayRefresh(std::string tid) {
    last_destroyed = std::move(tid);
    last_destroyed_timer = 0;
}

bool HandPackArea::HasPack(std::string_view tid) const {
    // A kind named in DelayRefresh counts as present for half a second, so RefreshPacks makes no
    // view for it in that time.
    return HandPack::Get(tid) || (tid == last_destroyed && last_destroyed_timer < kDelaySeconds);
}

void HandPackArea::ForgetEndedViews() {
    std::erase_if(packs, [](const auto& view) { return !view; });
}

}  // namespace Vyrmane::UI

/*
 * Shows one kind of pack in the fan and lets the player drag it open. The pointer handlers mainly
 * set `focus` and `drag`, and Update turns these into position, opacity and glow each frame. The
 * height of the release decides what follows: high enough opens a pack through OpenPackMenu, lower
 * puts the view back and sorts the fan.
 */
#include "menu/packs/hand_pack.h"

#include "audio/audio_tool.h"
#include "battle/fx/fx_tool.h"
#include "core/content/asset_data.h"
#include "menu/packs/hand_pack_area.h"
#include "menu/packs/open_pack_menu.h"
#include "menu/profile_change.h"
#include "platform/clock.h"

namespace Vyrmane::UI {
namespace {

constexpr float kOpensAboveWorldY = -2.5F;
constexpr float kLiftAfterSeconds = 0.5F;
constexpr Vec2 kLift{0, 40};
constexpr float kDragSpeed = 9;
constexpr float kScaleSpeed = 4;
constexpr float kDragScale = 0.8F;
constexpr float kDragOpacity = 0.8F;
constexpr float kOpacityPerSecond = 2;

}  // namespace

VYR_BEHAVIOUR(HandPack);

void HandPack::Awake() {
    pack_sprite = Require<Image>("pack_sprite");
    pack_glow = Require("pack_glow");
    pack_quantity = Require<Text>("pack_quantity");
    motion.Bind(Node());
    motion.scale_speed = kScaleSpeed;

    PointerEvents& pointer = Node().Pointer();
    // The lock is read on entry only, so a pack under a resting pointer gains no focus when the
    // fan unlocks until the pointer enters again.
    pointer.onEnter.Add(this, [this] { focus = !HandPackArea::Get()->IsLocked(); });
    pointer.onExit.Add(this, [this] { focus = false; });
    pointer.onDown.Add(this, &HandPack::OnPress);
    pointer.onUp.Add(this, &HandPack::OnRelease);
}

void HandPack::Update() {
    const float delta = Clock::DeltaTime();
    // Counts unbroken hovering; leaving resets it. The pack lifts by 40 units once this passes
    // half a second.
    focus_timer = focus ? focus_timer + delta : 0;
    if (drag) {
        motion.move_speed = kDragSpeed;
        motion.Drag(Node().ScreenToParent(Input::GetMousePosition()), kDragScale);
    } else {
        motion.Rest(place.position + (focus_timer > kLiftAfterSeconds ? kLift : Vec2(0)), place.angle);
    }
    // At 2 per second, the change between 1 and 0.8 takes a tenth of a second.
    Node().SetOpacity(MoveTowards(Node().GetOpacity(), drag ? kDragOpacity : 1, kOpacityPerSecond * delta));
    pack_glow->SetActive(drag || (focus && !HandPackArea::Get()->IsDragging()));
    pack_quantity->SetNumber(quantity);
}

void HandPack::SetPack(const UserCardData& entry) {
    pack_tid = entry.tid;
    quantity = entry.quantity;
    if (const PackData* pack = GetPackData())
        pack_sprite->SetSprite(pack->pack_img);
}

void HandPack::OpenPack() {
    FX::FXTool::DoFX(Authored("pack_open_fx", ""), Node().GetWorldPosition());
    AudioTool::Get().PlaySFX("pack_open", Authored("pack_open_audio", ""));
    // The view ends whatever its count. The fan reloads after the opening and makes a new view if
    // the profile still holds packs of this kind.
    Kill();
    OpenPackMenu::Get()->OpenPack(pack_tid);
}

void HandPack::Remove() {
    if (--quantity <= 0)
        Kill();
}

int HandPack::GetPackQuantity() const {
    const auto profile = SignedInProfile();
    return profile ? profile->GetPackQuantity(pack_tid) : 0;
}

void HandPack::OnPress(const PointerEvent& event) {
    if (event.button != MouseButton::Left || HandPackArea::Get()->IsLocked())
        return;
    drag = true;
    AudioTool::Get().PlaySFX("hand_card", AssetData::Get().hand_card_click_audio);
}

void HandPack::OnRelease(const PointerEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    // The exchange ends the drag at any height. A press refused by a locked fan leaves `drag`
    // false, so its release cannot open a pack. A world height of -2.4 opens, while exactly -2.5
    // does not.
    if (std::exchange(drag, false) && Camera::ScreenToWorld(event.position).y > kOpensAboveWorldY)
        OpenPack();
    else
        HandPackArea::Get()->SortCards();
}

HandPack* HandPack::Get(std::string_view tid) {
    // Views on their way out are passed over; otherwise the fan would take a pack just opened as
    // still shown and make no new view for it.
    return FindFirst(
        [&](const HandPack& view) { return view.pack_tid == tid && !view.GetObject().IsBeingDestroyed(); });
}

HandPack* HandPack::GetDrag() {
    return FindFirst([](const HandPack& view) { return view.IsDrag(); });
}

HandPack* HandPack::GetFocus() {
    return FindFirst([](const HandPack& view) { return view.IsFocus(); });
}

}  // namespace Vyrmane::UI

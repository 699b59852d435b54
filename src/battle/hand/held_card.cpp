/*
 * Turns pointer events into the press, drag and drop of a card beside the board. A left press goes
 * to the subclass through OnPress, which may pick the card up; the release ends the drag and, if
 * the pointer has moved far enough, TryPlayCard checks turn, slot and spell immunity before PlayOn
 * decides. Selection outlasts a tap, and a later press ends it.
 */
#include "battle/hand/held_card.h"

#include "audio/audio_tool.h"
#include "battle/board/b_slot.h"
#include "battle/board/game_board.h"
#include "battle/board/match_state.h"
#include "battle/hand/player_controls.h"
#include "battle/overlay/game_ui.h"
#include "battle/overlay/warning_text.h"
#include "core/content/asset_data.h"
#include "platform/clock.h"
#include "tools/game_tool.h"

namespace Vyrmane::Client {
namespace {

constexpr float kTapReach = 0.2F;  // world units

}  // namespace

Card* HeldCard::GetCard() const {
    return KnownCard(card_uid);
}

const CardData* HeldCard::GetCardData() const {
    const Card* card = GetCard();
    return card ? card->Data() : nullptr;
}

bool HeldCard::IsFocus() const {
    return !drag && (GameTool::IsMobile() ? selected : hover);
}

void HeldCard::Awake() {
    motion.Bind(Node());
    PointerEvents& pointer = Node().Pointer();
    pointer.onEnter.Add(this, [this] { hover = !UI::GameUI::IsUIOpened(); });
    pointer.onExit.Add(this, [this] { hover = false; });
    pointer.onDown.Add(this, [this](const PointerEvent& event) {
        if (event.button == MouseButton::Left)
            OnPress();
    });
    pointer.onUp.Add(this, [this](const PointerEvent& event) {
        // The exchange ends the drag whatever follows, and ignores a release after the card was
        // already let go.
        if (event.button != MouseButton::Left || !std::exchange(drag, false))
            return;
        // A tap is how a card is read, in either player's turn: it is no attempt to play it.
        if (const Vec2 point = GameBoard::RaycastMouseBoard(); glm::distance(point, picked_up_at) > kTapReach)
            TryPlayCard(point);
    });
}

void HeldCard::LateUpdate() {
    // The press that selected the card is still visible in this frame and must not undo it at
    // once.
    if (Input::GetMouseButtonDown() && selected_in_frame != Clock::FrameCount())
        LetGo();
}

void HeldCard::OnDisable() {
    hover = false;
    // A card hidden in the middle of a drag must not come back still held.
    LetGo();
}

void HeldCard::Select() {
    selected = true;
    selected_in_frame = Clock::FrameCount();
}

void HeldCard::PickUp() {
    Select();
    drag = true;
    picked_up_at = GameBoard::RaycastMouseBoard();
    // Drops the selected board card, which would otherwise take this drag's release as its own
    // order.
    if (PlayerControls* controls = PlayerControls::Get())
        controls->UnselectAll();
    AudioTool::Get().PlaySFX("hand_card", AssetData::Get().hand_card_click_audio);
}

void HeldCard::TryPlayCard(Vec2 point) {
    if (!GameClient::Get()->IsYourTurn()) {
        UI::WarningText::ShowNotYourTurn();
        return;
    }
    const BSlot* place = BSlot::GetNearest(point);
    const Card* card = GetCard();
    if (!place || !card)
        return;
    // It was dragged to be played, not tapped to be read.
    selected = false;

    const CardData& definition = *card->Data();
    const Card* target = place->GetSlotCard(point);
    // Immunity matters only to a spell that needs a target; other cards go on to PlayOn. A card
    // without a target asks for an empty slot instead of the one pointed at.
    if (definition.IsRequireTargetSpell() && target && target->HasStatus(StatusType::SpellImmunity))
        UI::WarningText::ShowSpellImmune();
    else
        PlayOn(*card, definition.IsRequireTarget() ? place->GetSlot(point) : place->GetEmptySlot(point));
}

}  // namespace Vyrmane::Client

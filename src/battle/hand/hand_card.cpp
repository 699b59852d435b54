/*
 * Keeps a view for each card of the viewer's hand, moves it every frame and turns a drop into a
 * request to play. The area's Update creates the views that are lacking, kills those whose card
 * has left the hand, then writes each remaining view's place in the fan, toward which the view
 * eases itself. Playing a card removes its view at once, while the state may still list the card,
 * so the area remembers the uid for a moment and does not deal it again.
 */
#include "battle/hand/hand_card.h"

#include "battle/board/board_card.h"
#include "battle/board/match_state.h"
#include "battle/overlay/game_ui.h"
#include "battle/overlay/warning_text.h"
#include "platform/clock.h"
#include "tools/game_tool.h"
#include "ui/card_ui.h"

namespace Vyrmane::Client {
namespace {

// Canvas units.
constexpr Vec2 kDealtFrom{0, -100};
constexpr Vec2 kFocusLift{0, 40};
constexpr float kAimLift = 150;

/// The share of the pointer's offset by which a card that is being aimed slides along.
constexpr float kAimSlide = 0.1F;
constexpr float kDragScale = 0.75F;
constexpr float kAnswerSeconds = 0.7F;

bool IsPlayable(const Game& game, const Card& card) {
    const auto fits = [&](Slot slot) { return game.CanPlayCard(&card, slot); };
    // Turn and mana come first to spare the search through the slots. One slot that fits is
    // enough.
    return IsOwnActionTurn(game) && game.GetOwner(card).CanPayMana(&card) &&
           (fits(Slot(0)) || fits(Slot(1)) || std::ranges::any_of(Slot::GetAll(), fits));
}

}  // namespace

VYR_BEHAVIOUR(HandCard);
VYR_BEHAVIOUR(HandCardArea);

HandCard* HandCard::Get(std::string_view uid) {
    // A killed view is inactive before it is gone, so it no longer counts as the card's view.
    return FindFirst([uid](const HandCard& view) { return view.card_uid == uid && view.IsActive(); });
}

HandCard* HandCard::GetDrag() {
    return FindFirst([](const HandCard& view) { return view.IsDrag(); });
}

HandCard* HandCard::GetFocus() {
    return FindFirst([](const HandCard& view) { return view.IsFocus(); });
}

HandCard* HandCard::GetAiming() {
    HandCard* view = GetDrag();
    const CardData* definition = view ? view->GetCardData() : nullptr;
    return definition && definition->IsRequireTarget() ? view : nullptr;
}

void HandCard::UnselectAll() {
    for (HandCard* view : GetAll())
        view->LetGo();
}

void HandCard::Awake() {
    HeldCard::Awake();
    card_ui = Require<UI::CardUI>("face");
}

void HandCard::SetCard(const Card& card) {
    card_uid = card.uid;
    card_ui->SetCard(&card);
}

void HandCard::Update() {
    const Game* game = ReadyGame();
    const Card* card = game ? game->GetCard(card_uid) : nullptr;
    // A view whose card is gone stands still until the area kills it.
    if (!card)
        return;
    if (IsDrag())
        motion.Drag(GetTargetPosition(), kDragScale);
    else
        motion.Rest(IsFocus() ? deck_position + kFocusLift : deck_position, deck_angle);
    Node().SetSortingOrder(IsDrag() || IsFocus() ? 1 : 0);
    card_ui->SetCard(card);
    card_ui->SetFrameHighlight(IsPlayable(*game, *card));
}

Vec2 HandCard::GetTargetPosition() const {
    const Vec2 pointer = Node().ScreenToParent(Input::GetMousePosition());
    // An aimed card stays near its place instead of covering the target: with its place at x 50
    // and the pointer at x 300, it moves to x 80, at a height of 150 above its place.
    return GetAiming() == this ? deck_position + Vec2(pointer.x * kAimSlide, kAimLift) : pointer;
}

void HandCard::OnPress() {
    if (UI::GameUI::IsOverUILayer("UI"))
        return;
    UnselectAll();
    PickUp();
}

void HandCard::PlayOn(const Card& card, Slot slot) {
    const Game& game = *KnownGame();
    // Mana is tested apart from the slot so that its lack gets a warning. The slot test can then
    // skip the cost, and a slot that does not fit is passed over silently.
    if (!game.GetOwner(card).CanPayMana(&card))
        UI::WarningText::ShowNoMana();
    else if (game.CanPlayCard(&card, slot, /*skip_cost=*/true))
        PlayCard(slot);
}

void HandCard::PlayCard(Slot slot) {
    const Card* card = GetCard();
    if (!card)
        return;
    GameClient::Get()->PlayCard(card, slot);
    // The uid must be recorded before the area's next Update, which would otherwise find a card in
    // hand without a view and deal it again.
    HandCardArea::Get()->DelayRefresh(*card);
    Kill();
    if (GameTool::IsMobile())
        BoardCard::UnfocusAll();
}

void HandCard::Kill() {
    // Inactive at once, so that lookups and the area's clean-up drop the view without waiting for
    // its destruction.
    SetActive(false);
    GetObject().Destroy();
}

void HandCardArea::Awake() {
    card_prefab = Authored("card_prefab", "battle/HandCard");
    fan = CardFan::Authored(*this);
}

bool HandCardArea::HasCard(std::string_view uid) const {
    // If the state still holds the card in hand after 0.7 seconds, the area deals it a new view,
    // so a play that was not carried out brings the card back.
    return HandCard::Get(uid) || (uid == last_destroyed && last_destroyed_timer < kAnswerSeconds);
}

void HandCardArea::DelayRefresh(const Card& card) {
    last_destroyed = card.uid;
    last_destroyed_timer = 0;
}

void HandCardArea::Update() {
    const Player* player = ReadyPlayer();
    if (!player)
        return;
    last_destroyed_timer += Clock::DeltaTime();

    for (const Card* card : player->cards_hand) {
        if (HasCard(card->uid))
            continue;
        auto* view = Instantiate<HandCard>(card_prefab, &Node());
        view->SetCard(*card);
        // Only the starting point; the view eases from here to its place in the fan.
        view->Node().SetPosition(kDealtFrom);
        cards.emplace_back(view);
    }
    for (const Handle<HandCard>& view : cards) {
        if (view && !player->GetHandCard(view->GetCardUID()))
            view->Kill();
    }
    // Erasing waits until the loop above is done with the list, and comes before the count so that
    // the fan closes in the same frame.
    std::erase_if(cards, [](const Handle<HandCard>& view) { return !view || !view->IsActive(); });

    const int count = static_cast<int>(cards.size());
    // New views are appended, so the fan shows cards in the order in which they were dealt.
    for (int index = 0; const Handle<HandCard>& view : cards) {
        const CardFan::Place place = fan.GetPlace(index++, count);
        view->deck_position = place.position;
        view->deck_angle = place.angle;
    }
}

}  // namespace Vyrmane::Client

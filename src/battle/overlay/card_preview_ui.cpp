/*
 * Enlarges the card that has the focus once the pointer has rested long enough, and lists beside
 * it what the card has gained. Each frame `CardPreviewUI` looks for a focused card, runs or resets
 * its timer, and refills the preview while the panel is visible. The note lines are a fixed pool,
 * filled from the front with abilities and then statuses.
 */
#include "battle/overlay/card_preview_ui.h"

#include "battle/board/board_card.h"
#include "battle/board/match_state.h"
#include "battle/hand/character_bar.h"
#include "battle/hand/hand_card.h"
#include "battle/overlay/game_ui.h"
#include "battle/overlay/hero_ui.h"
#include "battle/overlay/secret_icon_ui.h"
#include "battle/overlay/turn_history.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tools/game_tool.h"

namespace Vyrmane::UI {
namespace {

using Client::BoardCard;
using Client::HandCard;

const Card* FindFocusedCard() {
    const HandCard* in_hand = HandCard::GetFocus();
    const BoardCard* on_board = BoardCard::GetFocus();
    const HeroUI* hero = HeroUI::GetFocus();
    const Card* const candidates[] = {
        in_hand ? in_hand->GetCard() : nullptr, on_board ? on_board->GetFocusCard() : nullptr,
        TurnHistoryLine::GetHoverCard(),        SecretIconUI::GetHoverCard(),
        CharacterLine::GetHoverCard(),          hero ? hero->GetCard() : nullptr};
    // The order of the list is the priority: a hand card wins over a board card, and the hero
    // comes last.
    for (const Card* card : candidates) {
        if (card)
            return card;
    }
    return nullptr;
}

bool IsPlayerBusy() {
    // On a touch screen the last card touched keeps the focus, and its preview would hide the targets.
    return Input::GetMouseButton() || HandCard::GetDrag() || GameUI::IsUIOpened() ||
           (GameTool::IsMobile() && Client::IsPickingTarget());
}

}  // namespace

VYR_BEHAVIOUR(StatusLine);
VYR_BEHAVIOUR(CardPreviewUI);

void StatusLine::Awake() {
    title = Require<Text>("title");
    desc = Require<Text>("desc");
}

bool StatusLine::SetLine(const CardData* card, const AbilityData& ability) {
    return ShowNote(ability.title, ability.GetDesc(card));
}

bool StatusLine::SetLine(const StatusData& status, int value) {
    return ShowNote(status.title, status.GetDesc(value));
}

bool StatusLine::SetLine(StatusType type, int value) {
    // A type without data gives false, so the caller can offer the same line to the next status.
    const StatusData* status = StatusData::Get(type);
    return status && SetLine(*status, value);
}

bool StatusLine::ShowNote(std::string_view heading, std::string_view description) {
    // Leaves before touching the line, which stays free for the next entry.
    if (Texts::IsBlank(description))
        return false;
    title->SetText(heading);
    desc->SetStyledText(description);
    SetActive(true);
    return true;
}

void CardPreviewUI::Awake() {
    ui_panel = Require<UIPanel>("preview_panel");
    card_ui = Require<CardUI>("preview_card");
    status_lines = FindAll<StatusLine>();
    hover_delay_board = Authored("hover_delay_board", hover_delay_board);
    hover_delay_hand = Authored("hover_delay_hand", hover_delay_hand);
    hover_delay_mobile = Authored("hover_delay_mobile", hover_delay_mobile);
}

void CardPreviewUI::Update() {
    if (!Client::ReadyGame())
        return;
    const Card* card = FindFocusedCard();
    const bool resting = card && !IsPlayerBusy();
    // Going straight from one card to another keeps the time already counted, so the second
    // preview needs no new wait. A frame without a card, or with the player busy, starts again
    // from 0.
    preview_timer = resting ? preview_timer + Clock::DeltaTime() : 0;
    ui_panel->SetVisible(resting && preview_timer >= GetDelay());
    if (ui_panel->IsVisible())
        ShowCard(*card);
    else
        shown_uid.clear();
}

float CardPreviewUI::GetDelay() const {
    if (GameTool::IsMobile())
        return hover_delay_mobile;
    // The board delay also serves heroes, secrets, the turn history and the character line.
    return HandCard::GetFocus() ? hover_delay_hand : hover_delay_board;
}

void CardPreviewUI::ShowCard(const Card& card) {
    // The preview keeps to the half of the screen that the player is not pointing at.
    if (card.uid != shown_uid)
        Node().Set("on_left", GameUI::MouseToWorld(Input::GetMousePosition()).x > 0);
    // Remembering the uid fixes the side for as long as this card is shown, even if the pointer
    // crosses the middle. `Update` clears it when the preview goes, so the side is chosen anew
    // next time.
    shown_uid = card.uid;
    card_ui->SetCard(card.Data(), card.Variant());

    auto line = status_lines.begin();
    const auto end = status_lines.end();
    for (const AbilityData* ability : card.GetAbilities()) {
        // Abilities that belong to the card's own data are skipped. The line advances only when it
        // was filled, and entries beyond the last line are dropped: with three lines, two gained
        // abilities leave room for one status.
        if (line != end && !card.Data()->HasAbility(ability) && (*line)->SetLine(card.Data(), *ability))
            ++line;
    }
    for (const CardStatus& status : card.GetAllStatus()) {
        if (line != end && (*line)->SetLine(status.type, Client::DescribedValue(status)))
            ++line;
    }
    // Lines left over may still hold the notes of the card shown before.
    for (; line != end; ++line)
        (*line)->Hide();
}

}  // namespace Vyrmane::UI

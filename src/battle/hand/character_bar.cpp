/*
 * Mirrors a player's pile of characters into a fixed row of lines. Each frame the bar hands every
 * line the card at its index, and the line refreshes its picture, revive count and highlight from
 * the current state. A press selects the card or picks it up, and a drop on the board may send a
 * request to play it. Lines belong to an index and not to a card, so a line changes its card
 * whenever the pile shifts.
 */
#include "battle/hand/character_bar.h"

#include "battle/board/match_state.h"
#include "battle/overlay/game_ui.h"
#include "ui/card_ui.h"
#include "ui/parts.h"

namespace Vyrmane::UI {
namespace {

constexpr int kDefaultLines = 5;

}  // namespace

using Client::GameClient;

VYR_BEHAVIOUR(CharacterLine);
VYR_BEHAVIOUR(CharacterBar);

Card* CharacterLine::GetHoverCard() {
    const CharacterLine* line =
        FindFirst([](const CharacterLine& each) { return each.IsFocus() && each.GetCard(); });
    return line ? line->GetCard() : nullptr;
}

CharacterLine* CharacterLine::GetDrag() {
    return FindFirst([](const CharacterLine& each) { return each.IsDrag(); });
}

void CharacterLine::UnselectAll() {
    for (CharacterLine* line : GetAll())
        line->LetGo();
}

void CharacterLine::Awake() {
    HeldCard::Awake();
    card_img = Require<Image>("card_image");
    highlight = Find<Image>("highlight");
    gray_overlay = Find("gray_overlay");
    revive_turns_text = Find<Text>("revive_turns_text");
    card_ui = Find<CardUI>("face");
    scale_drag = Authored("scale_drag", scale_drag);
    // The authored position is the line's resting place, to which Update eases it back after a
    // drag.
    start_pos = Node().GetPosition();
    // Stays hidden until the bar gives it a card.
    SetActive(false);
}

void CharacterLine::SetLine(const Card* card) {
    if (!card) {
        Hide();
        return;
    }
    // The pile has shifted: the next card must not stay in the pointer's grip, or fly back from the board.
    if (std::exchange(card_uid, card->uid) != card->uid) {
        LetGo();
        Node().SetPosition(start_pos);
    }
    card_img->SetSprite(card->Data()->art_board);
    SetActive(true);
    ShowState(*card);
}

void CharacterLine::Hide() {
    card_uid.clear();
    SetActive(false);
}

bool CharacterLine::IsCardOnBoard() const {
    const Card* card = GetCard();
    return card && Client::KnownGame()->IsOnBoard(card);
}

// The turns left are read from the value of the AddManaCost status; a card without turns left can
// be played again.
int CharacterLine::GetReviveTurns() const {
    const Card* card = GetCard();
    return card ? card->GetStatusValue(StatusType::AddManaCost) : 0;
}

void CharacterLine::ShowState(const Card& card) {
    if (card_ui)
        card_ui->SetCard(&card);
    const int revive = GetReviveTurns();
    const bool available = revive <= 0 && !IsCardOnBoard();
    ShowPart(gray_overlay, !available);
    ShowPart(revive_turns_text, revive > 0);
    SetPartText(revive_turns_text, std::to_string(revive));

    const GameClient& client = *GameClient::Get();
    // `available` and ownership are tested first, so mana is asked about only for a card that the
    // viewer could otherwise play.
    const bool playable =
        available && Client::IsOwn(&card) && client.IsYourTurn() && client.GetPlayer()->CanPayMana(&card);
    // A dragged card keeps its frame even when it is not playable, then in white.
    ShowPart(highlight, playable || IsDrag());
    if (highlight)
        highlight->SetColor(playable ? Colors::kGreen : Colors::kWhite);
}

void CharacterLine::Update() {
    if (IsDrag())
        motion.Drag(Node().ScreenToParent(Input::GetMousePosition()), scale_drag);
    else
        motion.Rest(start_pos, 0);
    Node().SetSortingOrder(IsDrag() ? 1 : 0);
}

void CharacterLine::OnPress() {
    if (GameUI::IsUIOpened())
        return;
    // Has to precede PickUp and Select, because it lets go of every line, this one included.
    UnselectAll();
    // Opposing characters, those on the board and those still reviving can only be selected for
    // reading, never dragged.
    if (Client::IsOwn(GetCard()) && !IsCardOnBoard() && !IsReviving())
        PickUp();
    else
        Select();
}

void CharacterLine::PlayOn(const Card& card, Slot slot) {
    if (Client::KnownGame()->CanPlayCharacter(&card, slot, /*skip_cost=*/true))
        GameClient::Get()->PlayCharacter(&card, slot);
}

void CharacterBar::Awake() {
    is_opponent = Authored("is_opponent", false);
    char_lines = FindAll<CharacterLine>();
    // Lines beyond the limit are never given a card: with eight lines and the default of 5, the
    // last three stay unused. A limit above the number of lines changes nothing.
    char_lines.resize(std::min(char_lines.size(), static_cast<size_t>(Authored("max_lines", kDefaultLines))));
}

void CharacterBar::Update() {
    // Until the player is ready the lines keep whatever they showed last.
    const Player* player = Client::ReadyPlayer(is_opponent);
    if (!player)
        return;
    const CardList& pile = player->cards_character;
    // With two cards and five lines, the last three lines hide. Cards beyond the last line are not
    // shown.
    for (size_t i = 0; i < char_lines.size(); ++i)
        char_lines[i]->SetLine(i < pile.size() ? pile[i] : nullptr);
}

}  // namespace Vyrmane::UI

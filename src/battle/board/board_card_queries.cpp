/*
 * Finds board card views and answers questions about the cards behind them. The static finders
 * search the shared family of views, while the getters of a single view resolve card_uid against
 * the match state on each call. Nothing is cached, so an answer can turn into null, Slot::None or
 * an empty text from one call to the next.
 */
#include <fmt/format.h>

#include "battle/board/board_card.h"
#include "battle/board/match_state.h"
#include "battle/board/nearest.h"

namespace Vyrmane::Client {
namespace {

// A view whose card the state has lost belongs to nobody: GetNbCardsBoardPlayer leaves it out, and
// GetNearestPlayer may still return it.
bool BelongsTo(const BoardCard& view, int player_id) {
    const Card* card = view.GetCard();
    return card && card->player_id == player_id;
}

template <class Entry, class Number>
std::string ListTitles(const std::vector<Entry>& entries, Number number_of) {
    // Entries without a title are dropped before the join, so no stray commas appear. The number
    // is added from 2 up: values 2 and 1 give "Armor 2, Flying".
    std::vector<std::string> titles;
    for (const Entry& entry : entries) {
        const auto* definition = entry.Data();
        if (!definition || definition->title.empty())
            continue;
        const int number = number_of(entry);
        titles.push_back(number > 1 ? fmt::format("{} {}", definition->title, number) : definition->title);
    }
    return fmt::format("{}", fmt::join(titles, ", "));
}

}  // namespace

BoardCard* BoardCard::Get(std::string_view uid) {
    return FindFirst([uid](const BoardCard& view) { return view.card_uid == uid; });
}

BoardCard* BoardCard::GetFocus() {
    return FindFirst([](const BoardCard& view) { return view.IsFocus() || view.IsEquipFocus(); });
}

void BoardCard::UnfocusAll() {
    // The focus of the equipment badges is not touched; BoardCardEquip::Update sets that anew from
    // the pointer.
    for (BoardCard* view : GetAll())
        view->focus = false;
}

BoardCard* BoardCard::GetNearest(Vec2 position, const BoardCard* skip, float range) {
    // A null skip leaves no view out.
    return FindNearest<BoardCard>(position, range, [skip](const BoardCard& view) { return &view != skip; });
}

BoardCard* BoardCard::GetNearestPlayer(Vec2 position, int skip_player_id, const BoardCard* skip,
                                       float range) {
    return FindNearest<BoardCard>(position, range, [&](const BoardCard& view) {
        return &view != skip && !BelongsTo(view, skip_player_id);
    });
}

int BoardCard::GetNbCardsBoardPlayer(int player_id) {
    return static_cast<int>(
        std::ranges::count_if(GetAll(), [&](const BoardCard* view) { return BelongsTo(*view, player_id); }));
}

Card* BoardCard::GetCard() const {
    return KnownCard(card_uid);
}

const CardData* BoardCard::GetCardData() const {
    const Card* card = GetCard();
    return card ? card->Data() : nullptr;
}

Card* BoardCard::GetEquipCard() const {
    const Card* card = GetCard();
    return card ? KnownGame()->GetEquipCard(card->equipped_uid) : nullptr;
}

Card* BoardCard::GetFocusCard() const {
    return IsEquipFocus() ? GetEquipCard() : GetCard();
}

Slot BoardCard::GetSlot() const {
    const Card* card = GetCard();
    return card ? card->slot : Slot::None;
}

std::string BoardCard::GetStatusText() const {
    const Card* card = GetCard();
    return card ? ListTitles(card->GetAllStatus(), DescribedValue) : "";
}

std::string BoardCard::GetTraitText() const {
    const Card* card = GetCard();
    return card ? ListTitles(card->GetAllTraits(), [](const CardTrait& each) { return each.value; }) : "";
}

}  // namespace Vyrmane::Client

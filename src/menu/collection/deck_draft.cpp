/*
 * Keeps the edited deck as ids and quantities, and turns to the catalogue when data has to be
 * shown. Additions merge into an existing entry, and the deck id passes unchanged from the
 * constructor to ToDeck. CanAdd holds the ownership and copy limits, which AddDeckCard does not
 * check, so a caller acting for the player has to ask first.
 */
#include "menu/collection/deck_draft.h"

#include "core/content/gameplay_data.h"
#include "platform/maths.h"

namespace Vyrmane::UI {
namespace {

// The list type is deduced, so const and mutable methods share this search. It gives the end
// iterator when nothing matches.
auto FindEntry(auto& cards, std::string_view card_id, std::string_view variant_id) {
    return std::ranges::find_if(cards, [&](const UserCardData& entry) {
        return entry.tid == card_id && entry.variant == variant_id;
    });
}

}  // namespace

DeckDraft::DeckDraft(const UserDeckData& deck) : tid(deck.tid) {
    // Adding one by one also merges repeats: entries of 2 and 1 for the same card and variant
    // become a single entry of 3.
    for (const UserCardData& entry : deck.cards)
        AddDeckCard(entry.tid, entry.variant, entry.quantity);
}

bool DeckDraft::CanAdd(const CardData& card, const VariantData& variant, const UserData& profile) const {
    // Ownership is counted for the one variant, the deck's limit over all of them. With a limit of
    // 3, two plain copies and one of another variant rule out a fourth, however many are owned.
    return profile.GetCardQuantity(&card, &variant) > CountDeckCards(card, variant) &&
           CountDeckCards(card) < GameplayData::Get().deck_duplicate_max;
}

void DeckDraft::AddDeckCard(const CardData& card, const VariantData& variant, int quantity) {
    if (const auto entry = FindEntry(cards, card.id, variant.id); entry != cards.end())
        entry->quantity = AddSaturating(entry->quantity, quantity);
    else
        cards.emplace_back(card.id, variant.id, quantity);
}

void DeckDraft::AddDeckCard(std::string_view card_id, std::string_view variant_id, int quantity) {
    const CardData* card = CardData::Get(card_id);
    const VariantData* variant = VariantData::Get(variant_id);
    // Both ids must resolve. List looks them up again, and the editor dereferences the results
    // without a check.
    if (card && variant)
        AddDeckCard(*card, *variant, quantity);
}

void DeckDraft::RemoveDeckCard(const CardData& card, const VariantData& variant) {
    RemoveDeckCard(card.id, variant.id);
}

void DeckDraft::RemoveDeckCard(std::string_view card_id, std::string_view variant_id) {
    const auto entry = FindEntry(cards, card_id, variant_id);
    if (entry == cards.end())
        return;
    // The last copy takes the entry with it, so a quantity of 2 drops to 1 and a quantity of 1
    // leaves no empty entry behind.
    if (entry->quantity > 1)
        --entry->quantity;
    else
        cards.erase(entry);
}

const UserCardData* DeckDraft::GetDeckCard(std::string_view card_id, std::string_view variant_id) const {
    const auto entry = FindEntry(cards, card_id, variant_id);
    // Points into the vector, so the result must not be kept across an addition or a removal.
    return entry == cards.end() ? nullptr : &*entry;
}

int DeckDraft::CountDeckCards(const CardData& card, const VariantData& variant) const {
    const UserCardData* entry = GetDeckCard(card.id, variant.id);
    return entry ? entry->quantity : 0;
}

int DeckDraft::CountDeckCards(const CardData& card) const {
    int count = 0;
    for (const UserCardData& entry : cards) {
        if (entry.tid == card.id)
            count = AddSaturating(count, entry.quantity);
    }
    return count;
}

std::vector<CardDataQ> DeckDraft::List() const {
    std::vector<CardDataQ> list;
    list.reserve(cards.size());
    for (const UserCardData& entry : cards)
        list.push_back({CardData::Get(entry.tid), VariantData::Get(entry.variant), entry.quantity});
    // Sorts only the returned list. `cards` keeps its own order, which is what ToDeck saves.
    SortCards(list, CardSort::Title);
    return list;
}

UserDeckData DeckDraft::ToDeck(std::string title) const {
    UserDeckData deck(tid, std::move(title));
    deck.hero = UserCardData(nullptr, VariantData::GetDefault());
    deck.cards = cards;
    return deck;
}

}  // namespace Vyrmane::UI

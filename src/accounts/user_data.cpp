/*
 * Answers questions about a player's profile and edits it in memory, by searching plain lists from
 * the front. Cards are matched on id and variant together, packs on id alone. An entry can remain
 * with no copies left, so ownership is judged by quantity and not by an entry's presence. The
 * edits change only the lists held here; saving the profile is left to the caller.
 */
#include "accounts/user_data.h"

#include <algorithm>
#include <set>

#include "accounts/authenticator.h"
#include "core/content/card_attributes.h"
#include "core/content/card_data.h"
#include "platform/maths.h"

namespace Vyrmane {
namespace {

constexpr int kXpPerLevel = 1000;

// The result points into the list itself and takes its constness: const getters hand out read-only
// entries, while SetDeck can write through the pointer.
template <class List, class Test>
auto* FindFirst(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

// The test keeps a view of the id, not a copy, so it must be used up before the id's text changes
// or goes away.
auto HasId(std::string_view tid) {
    return [tid](const auto& entry) { return entry.tid == tid; };
}

auto IsCard(std::string_view tid, std::string_view variant) {
    return [=](const UserCardData& entry) { return entry.tid == tid && entry.variant == variant; };
}

// Quantities are compared entry by entry and not added up: two matching entries of 1 copy each do
// not satisfy a quantity of 2.
template <class Test>
bool Holds(const std::vector<UserCardData>& entries, Test test, int quantity) {
    return std::ranges::any_of(
        entries, [&](const UserCardData& entry) { return test(entry) && entry.quantity >= quantity; });
}

/// Adds the copies to every entry that passes `test`, or as a new entry when none does.
template <class Test>
void AddCopies(std::vector<UserCardData>& entries, Test test, const UserCardData& copies) {
    bool found = false;
    for (UserCardData& entry : entries) {
        if (test(entry)) {
            entry.quantity = AddSaturating(entry.quantity, copies.quantity);
            found = true;
        }
    }
    if (!found)
        entries.push_back(copies);
}

}  // namespace

int UserData::GetLevel() const {
    // Integer division drops the remainder: 0 to 999 xp is level 1, 1000 is level 2 and 2500 is
    // level 3.
    return xp / kXpPerLevel + 1;
}

const UserDeckData* UserData::GetDeck(std::string_view tid) const {
    return FindFirst(decks, HasId(tid));
}

const UserCardData* UserData::GetCard(std::string_view tid, std::string_view variant) const {
    return FindFirst(cards, IsCard(tid, variant));
}

const UserCardData* UserData::GetPack(std::string_view tid) const {
    return FindFirst(packs, HasId(tid));
}

int UserData::GetCardQuantity(const CardData* card, const VariantData* variant) const {
    return card && variant ? GetCardQuantity(card->id, variant->id, variant->is_default) : 0;
}

int UserData::GetCardQuantity(std::string_view tid, std::string_view variant, bool default_variant) const {
    const UserCardData* owned = FindFirst(cards, [&](const UserCardData& entry) {
        return entry.tid == tid && (entry.variant == variant || (default_variant && entry.variant.empty()));
    });
    return owned ? owned->quantity : 0;
}

int UserData::GetPackQuantity(std::string_view tid) const {
    const UserCardData* owned = GetPack(tid);
    return owned ? owned->quantity : 0;
}

int UserData::CountUniqueCards() const {
    // The views point at the ids inside `cards`, which does not change during the count. A card
    // held in two variants goes in once.
    std::set<std::string_view> ids;
    for (const UserCardData& entry : cards) {
        if (entry.quantity > 0)
            ids.insert(entry.tid);
    }
    return static_cast<int>(ids.size());
}

int UserData::CountCardType(const VariantData* variant) const {
    // Unlike CountUniqueCards, this ignores quantity, so an entry whose copies are all gone still
    // counts.
    return variant ? static_cast<int>(std::ranges::count(cards, variant->id, &UserCardData::variant)) : 0;
}

bool UserData::HasCard(std::string_view tid, std::string_view variant, int quantity) const {
    // The variant must match exactly; the allowance for entries without a variant exists only in
    // GetCardQuantity.
    return Holds(cards, IsCard(tid, variant), quantity);
}

bool UserData::HasPack(std::string_view tid, int quantity) const {
    return Holds(packs, HasId(tid), quantity);
}

bool UserData::HasReward(std::string_view reward_id) const {
    return std::ranges::find(rewards, reward_id) != rewards.end();
}

bool UserData::HasFriend(std::string_view name) const {
    return std::ranges::find(friends, name) != friends.end();
}

bool UserData::HasDeckCards(const UserDeckData& deck) const {
    return std::ranges::all_of(deck.cards, [&](const UserCardData& entry) {
        return GetCardQuantity(entry.tid, entry.variant, true) >= entry.quantity;
    });
}

bool UserData::IsDeckValid(const UserDeckData& deck) const {
    // The deck's own check comes first and applies to every account; ownership is looked at only
    // after it passes.
    return deck.IsValid() && (!Authenticator::IsApi() || HasDeckCards(deck));
}

void UserData::SetDeck(UserDeckData deck) {
    // The search ends before the move, so the id is still intact while it is compared.
    if (UserDeckData* saved = FindFirst(decks, HasId(deck.tid)))
        *saved = std::move(deck);
    else
        decks.push_back(std::move(deck));
}

void UserData::AddDeck(UserDeckData deck) {
    // The cards are added while `deck` still holds them; the move below hands its contents to the
    // list.
    for (const UserCardData& entry : deck.cards)
        AddCard(entry.tid, entry.variant, 1);
    decks.push_back(std::move(deck));
}

void UserData::AddCard(const std::string& tid, const std::string& variant, int quantity) {
    AddCopies(cards, IsCard(tid, variant), {tid, variant, quantity});
}

void UserData::AddPack(const std::string& tid, int quantity) {
    // Packs share the card entry type but have no variant, so that field stays empty and HasId
    // ignores it.
    AddCopies(packs, HasId(tid), {tid, "", quantity});
}

void UserData::AddReward(const std::string& tid) {
    if (!HasReward(tid))
        rewards.push_back(tid);
}

void UserData::AddFriend(const std::string& name) {
    if (!HasFriend(name))
        friends.push_back(name);
}

void UserData::RemoveFriend(std::string_view name) {
    // Takes out the first match, which is enough for names added through AddFriend. An unknown
    // name changes nothing.
    if (const auto found = std::ranges::find(friends, name); found != friends.end())
        friends.erase(found);
}

}  // namespace Vyrmane

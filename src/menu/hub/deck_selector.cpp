/*
 * Offers the decks that can be played and keeps the counter of plays for the player's own decks.
 * The dropdown holds only ids, so GetDeck looks the deck up again at each call. The counter lives
 * in the preferences under the signed-in name and is read afresh each time, which lets the static
 * methods work without an instance.
 */
#include "menu/hub/deck_selector.h"

#include <algorithm>

#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "menu/hub/signed_in_user.h"
#include "platform/preferences.h"

namespace Vyrmane::UI {
namespace {

// The name is part of the key, so signing in under another name switches to another counter.
std::string PlaysKey() {
    return DeckSelector::PREF_AD_PLAYS + SignedInName();
}

void StorePlays(int plays) {
    Preferences::Get().SetInt(PlaysKey(), plays);
    Preferences::Get().Save();
}

}  // namespace

VYR_BEHAVIOUR(DeckSelector);

void DeckSelector::Awake() {
    deck_dropdown = Require<DropdownValue>();
    // Listeners get the id alone; the option's index is not passed on.
    deck_dropdown->onValueChanged.Add(this, [this] { onChange.Raise(GetDeckID()); });
}

// Rebuilds the whole list, so a caller that wants a certain deck chosen has to select it again
// afterwards.
void DeckSelector::RefreshDeckList() {
    deck_dropdown->ClearOptions();
    for (const DeckData* deck : GameplayData::Get().free_decks)
        deck_dropdown->AddOption(deck->id, deck->title);
    if (const auto user = SignedInProfile()) {
        for (const UserDeckData& deck : user->decks) {
            // A deck that fails the profile's check is left out and so cannot be chosen.
            if (user->IsDeckValid(deck))
                deck_dropdown->AddOption(deck.tid, deck.title);
        }
    }
}

void DeckSelector::SelectDeck(const UserDeckData* deck) {
    if (deck)
        SelectDeck(deck->tid);
}

void DeckSelector::SelectDeck(const DeckData* deck) {
    if (deck)
        SelectDeck(deck->id);
}

std::optional<UserDeckData> DeckSelector::GetDeck() const {
    const auto user = SignedInProfile();
    // Returned as a copy, so the caller does not depend on the profile staying loaded.
    if (const UserDeckData* saved = user ? user->GetDeck(GetDeckID()) : nullptr)
        return *saved;
    if (const DeckData* premade = DeckData::Get(GetDeckID()))
        return UserDeckData(*premade);
    return std::nullopt;
}

bool DeckSelector::IsFreeDeck(std::string_view deck_id) {
    return std::ranges::any_of(GameplayData::Get().free_decks,
                               [&](const DeckData* deck) { return deck->id == deck_id; });
}

int DeckSelector::GetRemainingAdPlays() {
    // A negative stored number counts as zero.
    return std::max(Preferences::Get().GetInt(PlaysKey()), 0);
}

void DeckSelector::ConsumePlay() const {
    // With 3 plays left, one of the player's own decks leaves 2, while a free deck leaves 3. The
    // counter does not fall below zero.
    if (!IsSelectedFreeDeck() && GetRemainingAdPlays() > 0)
        StorePlays(GetRemainingAdPlays() - 1);
}

void DeckSelector::OnWatchAd() {
    // Adds to what is left: 2 remaining plays become 12.
    StorePlays(GetRemainingAdPlays() + AD_PLAYS_GRANTED);
}

}  // namespace Vyrmane::UI

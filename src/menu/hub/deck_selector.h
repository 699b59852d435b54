#pragma once

#include <optional>
#include <string>

#include "core/state/user_deck_data.h"
#include "menu/hub/dropdown_value.h"

namespace Vyrmane::UI {

/// The choice of a deck: the game's free decks, then the player's complete ones. A match with a deck of the
/// player's own costs one play from a counter that the device keeps for each user name.
class DeckSelector : public View {
public:
    static constexpr int AD_PLAYS_GRANTED = 10;
    static constexpr const char* PREF_AD_PLAYS = "vyr_ad_plays_";

    void RefreshDeckList();

    /// A deck that is not listed leaves the choice as it is.
    void SelectDeck(std::string_view deck_id) { deck_dropdown->SetValue(deck_id); }
    void SelectDeck(const UserDeckData* deck);
    void SelectDeck(const DeckData* deck);

    std::string GetDeckID() const { return deck_dropdown->GetSelectedValue(); }
    std::string GetDeckTitle() const { return deck_dropdown->GetSelectedText(); }
    std::optional<UserDeckData> GetDeck() const;

    static bool IsFreeDeck(std::string_view deck_id);
    bool IsSelectedFreeDeck() const { return IsFreeDeck(GetDeckID()); }

    static int GetRemainingAdPlays();
    bool CanPlay() const { return IsSelectedFreeDeck() || GetRemainingAdPlays() > 0; }
    void ConsumePlay() const;
    static void OnWatchAd();

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    void SetLocked(bool locked) { deck_dropdown->SetInteractable(!locked); }

    Event<const std::string&> onChange;  ///< The newly chosen deck's id.

protected:
    void Awake() override;

private:
    DropdownValue* deck_dropdown = nullptr;
};

}  // namespace Vyrmane::UI

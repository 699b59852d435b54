#pragma once

#include <string>
#include <vector>

#include "menu/collection/collection_grid.h"
#include "menu/collection/deck_draft.h"
#include "menu/collection/deck_line.h"
#include "menu/row_pool.h"
#include "platform/instances.h"
#include "platform/task.h"
#include "ui/icon_button.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Every card that a player can own, beside the list of their decks or the editor of one.
class CollectionPanel : public UIPanel, public Single<CollectionPanel> {
public:
    /// Resets the filters and starts on the deck list.
    void Show(bool instant = false) override;

    // The cards.

    void RefreshAll();
    /// Clears the team, the search and the order; the toggles keep their state.
    void RefreshFilters();
    void RefreshCards();
    /// Follows the profile without changing which cards show, or where.
    void RefreshCardsQuantities();
    /// Loads the profile, and shows it here and in the hub. An edit in progress goes on.
    Task<> ReloadUser();
    Task<> ReloadUserCards();

    static bool IsCardOwned(const UserData& profile, const CardData* card, const VariantData* variant,
                            int quantity) {
        return profile.GetCardQuantity(card, variant) >= quantity;
    }
    const std::vector<CardDataQ>& GetShownCards() const { return card_list; }

    void OnClickTeam(const IconButton& button);
    void OnChangeToggle();
    void OnChangeDropdown();
    void OnChangeSearch();
    /// Adds the card to the deck in edit, or else opens its zoom.
    void OnClickCard(const CardUI& face);
    void OnClickCardRight(const CardUI& face);

    // The decks.

    /// Drops the edit.
    void ShowDeckList();
    void ShowDeckCards();
    void RefreshDeckList();
    /// Puts a deck, or for null a new one, into the editor.
    void RefreshDeck(const UserDeckData* deck);
    void RefreshDeckCards();
    /// The editor stays open until the deck is saved.
    Task<> SaveDeck();
    Task<> DeleteDeck(std::string tid);
    Task<> ReloadUserDecks();

    void OnClickDeckLine(const DeckLine& line);
    void OnClickDeckDelete(const DeckLine& line);
    void OnClickCardLine(const DeckLine& line);
    void OnRightClickCardLine(const DeckLine& line);
    void OnClickSaveDeck() { SaveDeck(); }
    void OnClickDeckBack() { ShowDeckList(); }
    void OnClickDeleteDeck();

protected:
    void Awake() override;

private:
    void BindFilters();
    void ReadToggles();
    void FillCell(CollectionCard& cell, size_t index) const;
    Task<> FetchMissingProfile();

    void BindDecks();
    /// The editor's next free line, made if there is none.
    DeckLine& CreateDeckCard() { return *deck_card_lines.Next(); }
    bool IsEditing(const std::string& tid) const { return editing_deck && draft.GetId() == tid; }
    void SetSaving(bool value);
    void AddToDeck(const CardData& card, const VariantData& variant);

    CollectionGrid* grid = nullptr;
    Widget* no_cards = nullptr;
    Text* progress = nullptr;
    std::vector<IconButton*> team_filters;
    Dropdown* sort_dropdown = nullptr;
    InputField* search = nullptr;
    CardFilter filter;
    std::vector<CardDataQ> card_list;

    UIPanel* deck_list_panel = nullptr;
    UIPanel* card_list_panel = nullptr;
    InputField* deck_title = nullptr;
    Text* deck_quantity = nullptr;
    Text* deck_error = nullptr;
    Widget* empty_deck = nullptr;
    RowPool<DeckLine> deck_lines;
    RowPool<DeckLine> deck_card_lines;
    DeckDraft draft;
    bool editing_deck = false;
    bool saving = false;
};

}  // namespace Vyrmane::UI

/*
 * Connects the filter controls, the signed-in profile and the card grid. A control writes its
 * state into `filter`, RefreshCards selects `card_list` from it, and the grid then asks for
 * entries by index through FillCell. RefreshCardsQuantities is the lighter path, which updates the
 * numbers owned and leaves the selection and the scroll position alone. Both return early without
 * a profile, so Show starts a load when none is there yet.
 */
#include "menu/collection/collection_panel.h"

#include "accounts/authenticator.h"
#include "menu/collection/card_zoom_panel.h"
#include "menu/profile_change.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CollectionPanel);

void CollectionPanel::Awake() {
    UIPanel::Awake();
    no_cards = Require("no_cards");
    progress = Require<Text>("progress");
    grid = Require<CollectionGrid>("grid");
    // Has to be in place before the first SetCount, which calls it for the entries in view.
    grid->fill = [this](CollectionCard& cell, size_t index) { FillCell(cell, index); };
    grid->onCellCreated.Add(this, [this](CollectionCard& cell) {
        cell.onClick.Add(this, &CollectionPanel::OnClickCard);
        cell.onClickRight.Add(this, &CollectionPanel::OnClickCardRight);
    });
    BindFilters();
    BindDecks();
}

void CollectionPanel::BindFilters() {
    // One handler serves all the checkboxes, because ReadToggles reads the whole set again
    // whichever one changed.
    for (Checkbox* toggle : FindAll<Checkbox>())
        toggle->onValueChanged.Add(this, [this] { OnChangeToggle(); });

    team_filters = FindAll<IconButton>("team_filters");
    for (IconButton* button : team_filters)
        button->onClick.Add(this, &CollectionPanel::OnClickTeam);

    sort_dropdown = Require<Dropdown>("sort_dropdown");
    sort_dropdown->onValueChanged.Add(this, [this] { OnChangeDropdown(); });
    search = Require<InputField>("search");
    search->onValueChanged.Add(this, [this] { OnChangeSearch(); });
    // The filter takes the toggles' present state here, so the first selection does not depend on
    // one being changed.
    ReadToggles();
}

void CollectionPanel::ReadToggles() {
    const auto is_on = [this](const char* name) { return Require<Checkbox>(name)->IsOn(); };
    filter.owned = is_on("toggle_owned");
    filter.not_owned = is_on("toggle_not_owned");
    filter.ranks = {is_on("toggle_common"), is_on("toggle_uncommon"), is_on("toggle_rare"),
                    is_on("toggle_mythic")};
    filter.foil = is_on("toggle_foil");
}

void CollectionPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshAll();
    ShowDeckList();
    if (!SignedInProfile())
        FetchMissingProfile();
}

// A web profile is missing until it first arrives, and again after a reload that failed.
Task<> CollectionPanel::FetchMissingProfile() {
    co_await ReloadProfile();
    RefreshCards();
    // ShowDeckList throws the draft away, so it is skipped if a deck is in the editor once the
    // load ends.
    if (!editing_deck)
        ShowDeckList();
}

void CollectionPanel::RefreshAll() {
    RefreshFilters();
    RefreshCards();
    RefreshDeckList();
}

void CollectionPanel::RefreshFilters() {
    // The controls change with Notify::No, so the matching filter fields are reset by hand below.
    // Both halves must agree, and dropdown value 0 goes with CardSort::Title.
    search->SetText("", Notify::No);
    sort_dropdown->SetValue(0, Notify::No);
    for (IconButton* button : team_filters)
        button->Deactivate();
    filter.team = nullptr;
    filter.sort = CardSort::Title;
    filter.search.clear();
}

void CollectionPanel::RefreshCards() {
    const auto profile = SignedInProfile();
    if (!profile)
        return;
    card_list = filter.Select(*profile);
    // `card_list` must be replaced first, since SetCount refills the cells from it straight away.
    grid->SetCount(card_list.size());
    no_cards->SetActive(card_list.empty());
    RefreshCardsQuantities();
}

void CollectionPanel::RefreshCardsQuantities() {
    const auto profile = SignedInProfile();
    if (!profile)
        return;
    // Counts entries and not copies: quantities of 2, 0 and 1 show as "2 / 3".
    int owned = 0;
    for (CardDataQ& entry : card_list) {
        entry.quantity = profile->GetCardQuantity(entry.card, entry.variant);
        owned += entry.quantity > 0 ? 1 : 0;
    }
    progress->SetText(std::to_string(owned) + " / " + std::to_string(card_list.size()));
    grid->Refill();
}

void CollectionPanel::FillCell(CollectionCard& cell, size_t index) const {
    const CardDataQ& entry = card_list[index];
    cell.SetCard(entry.card, entry.variant);
    cell.SetOwned(entry.quantity);
    cell.SetEditing(editing_deck, draft.CountDeckCards(*entry.card, *entry.variant) > 0);
}

Task<> CollectionPanel::ReloadUser() {
    co_await ReloadProfile();
    // RefreshDeckList would end the edit, so with a deck open only its lines are rebuilt, against
    // the new quantities.
    if (editing_deck)
        RefreshDeckCards();
    else
        RefreshDeckList();
}

Task<> CollectionPanel::ReloadUserCards() {
    co_await Authenticator::Get()->LoadUserData();
    RefreshCardsQuantities();
}

void CollectionPanel::OnClickTeam(const IconButton& button) {
    // A button that is not active after the click removes the team filter.
    filter.team = button.IsActive() ? TeamData::Get(button.value) : nullptr;
    RefreshCards();
}

void CollectionPanel::OnChangeToggle() {
    ReadToggles();
    RefreshCards();
}

void CollectionPanel::OnChangeDropdown() {
    // The dropdown's options have to stand in the order of CardSort's values, because the index is
    // cast directly.
    filter.sort = static_cast<CardSort>(sort_dropdown->GetValue());
    RefreshCards();
}

void CollectionPanel::OnChangeSearch() {
    filter.search = search->GetText();
    RefreshCards();
}

void CollectionPanel::OnClickCard(const CardUI& face) {
    if (editing_deck)
        AddToDeck(*face.GetCard(), *face.GetVariant());
    else
        OnClickCardRight(face);
}

void CollectionPanel::OnClickCardRight(const CardUI& face) {
    CardZoomPanel::Get()->ShowCard(face.GetCard(), face.GetVariant());
}

}  // namespace Vyrmane::UI

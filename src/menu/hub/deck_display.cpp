/*
 * Fills a deck preview from an id, a saved deck or a premade one. Each way in empties the labels
 * and faces first and then meets in ShowDeck, which takes the user form of a deck, so premade
 * decks are converted on the way. ShowCards finally deals the copies out to the card faces that
 * Awake collected.
 */
#include "menu/hub/deck_display.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "menu/hub/signed_in_user.h"
#include "ui/parts.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(DeckDisplay);

void DeckDisplay::Awake() {
    deck_title = Find<Text>("deck_title");
    card_count = Find<Text>("card_count");
    ui_cards = FindAll<CardUI>();
    Clear();
}

void DeckDisplay::Clear() {
    SetPartText(deck_title, "");
    SetPartText(card_count, "");
    for (CardUI* face : ui_cards)
        face->Hide();
}

void DeckDisplay::SetDeck(std::string_view id) {
    const auto user = SignedInProfile();
    // A saved deck wins over a premade one with the same id. Without a profile only the premade
    // decks are searched.
    if (const UserDeckData* saved = user ? user->GetDeck(id) : nullptr)
        SetDeck(saved);
    else if (const DeckData* premade = DeckData::Get(id))
        SetDeck(premade);
    else
        Clear();
}

void DeckDisplay::SetDeck(const UserDeckData* deck) {
    Clear();
    SetActive(deck != nullptr);
    if (deck)
        ShowDeck(*deck, deck->GetQuantity());
}

void DeckDisplay::SetDeck(const DeckData* deck) {
    Clear();
    SetActive(deck != nullptr);
    if (!deck)
        return;
    // The board cards of a puzzle are added to this local copy, so the shared content deck stays
    // unchanged.
    UserDeckData shown(*deck);
    if (const auto* puzzle = dynamic_cast<const DeckPuzzleData*>(deck)) {
        for (const DeckCardSlot& placed : puzzle->board_cards)
            shown.cards.emplace_back(placed.card, VariantData::GetDefault());
    }
    // The quantity comes from the premade deck itself, so the added board cards are shown as faces
    // but not counted in the label.
    ShowDeck(shown, deck->GetQuantity());
}

void DeckDisplay::ShowDeck(const UserDeckData& deck, int quantity) {
    deck_id = deck.tid;
    SetPartText(deck_title, deck.title);
    if (card_count) {
        const int deck_size = GameplayData::Get().deck_size;
        card_count->SetText(fmt::format("{} / {}", quantity, deck_size));
        // With a deck size of 30, a quantity of 28 reads "28 / 30" in red; 30 or more is white.
        card_count->SetColor(quantity < deck_size ? Colors::kRed : Colors::kWhite);
    }
    ShowCards(deck.cards);
}

void DeckDisplay::ShowCards(const std::vector<UserCardData>& entries) {
    std::vector<UserCardData> lines = entries;
    // Unknown cards have to go before the sort, which reads the mana of each card without a null
    // check.
    std::erase_if(lines, [](const UserCardData& line) { return !CardData::Get(line.tid); });
    // The sort is stable, so cards of equal mana keep the order of the deck.
    std::ranges::stable_sort(lines, std::greater{},
                             [](const UserCardData& line) { return CardData::Get(line.tid)->mana; });

    auto face = ui_cards.begin();
    for (const UserCardData& line : lines) {
        // With three faces, two copies at 5 mana and two at 2 mana show as 5, 5, 2; the fourth
        // copy is dropped. Faces left over stay hidden by the earlier Clear.
        for (int copy = 0; copy < line.quantity && face != ui_cards.end(); ++copy)
            (*face++)->SetCard(CardData::Get(line.tid), VariantData::Get(line.variant));
    }
}

}  // namespace Vyrmane::UI

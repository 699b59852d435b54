#pragma once

#include <string>
#include <vector>

#include "core/state/user_deck_data.h"
#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// A deck's preview: one card face a copy, dearest first, for as many faces as lie below it. The labels
/// "deck_title" and "card_count" are optional.
class DeckDisplay : public View {
public:
    /// The player's saved deck of that id, else the premade one; else the preview is emptied.
    void SetDeck(std::string_view id);
    /// Null hides the widget.
    void SetDeck(const UserDeckData* deck);
    void SetDeck(const DeckData* deck);

    void Clear();
    void Hide() { SetActive(false); }
    const std::string& GetDeck() const { return deck_id; }

protected:
    void Awake() override;

private:
    void ShowDeck(const UserDeckData& deck, int quantity);
    void ShowCards(const std::vector<UserCardData>& entries);

    Text* deck_title = nullptr;
    Text* card_count = nullptr;
    std::vector<CardUI*> ui_cards;
    std::string deck_id;
};

}  // namespace Vyrmane::UI

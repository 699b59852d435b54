#pragma once

#include <optional>
#include <string_view>

#include "accounts/user_data.h"
#include "display/view.h"

namespace Vyrmane::UI {

/// A row of the deck list or of the deck editor. Each `SetLine` switches it on.
class DeckLine : public View {
public:
    /// A saved deck; its count is red unless the player may use it.
    void SetLine(const UserData& profile, const UserDeckData& user_deck);
    void SetLine(const DeckData& premade);
    void SetLine(std::string_view text);
    /// Copies of a card; `invalid` when the player owns fewer.
    void SetLine(const CardData& line_card, const VariantData& line_variant, int quantity, bool invalid);
    void Hide();

    const CardData* GetCard() const { return card; }
    const VariantData* GetVariant() const { return variant; }
    const DeckData* GetDeck() const { return deck; }
    const UserDeckData* GetUserDeck() const { return udeck ? &*udeck : nullptr; }
    bool IsHidden() const { return !IsActive(); }

    Event<DeckLine&> onClick;
    Event<DeckLine&> onClickRight;
    Event<DeckLine&> onClickDelete;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowValue(std::string_view text, bool shown, bool valid);
    void ShowArt(const CardData* pictured);

    Image* image = nullptr;
    Image* frame = nullptr;
    Text* title = nullptr;
    Text* value = nullptr;
    Text* cost = nullptr;
    Widget* cost_icon = nullptr;
    Button* delete_btn = nullptr;

    const CardData* card = nullptr;
    const VariantData* variant = nullptr;
    const DeckData* deck = nullptr;
    std::optional<UserDeckData> udeck;  ///< A copy, since each load replaces the profile.
};

/// "3/5": a number of cards against the size of a complete deck.
std::string FormatDeckCount(int count);

}  // namespace Vyrmane::UI

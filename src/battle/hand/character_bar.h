#pragma once

#include <vector>

#include "battle/hand/held_card.h"
#include "platform/instances.h"

namespace Vyrmane::UI {

class CardUI;

/// One place of a character bar. It shows whichever card lies at its index in the pile.
class CharacterLine : public Client::HeldCard, public Family<CharacterLine> {
public:
    /// The card to preview, or null.
    static Card* GetHoverCard();
    static CharacterLine* GetDrag();
    static void UnselectAll();

    /// Null hides the line.
    void SetLine(const Card* card);
    void Hide();

    bool IsCardOnBoard() const;
    bool IsReviving() const { return GetReviveTurns() > 0; }

protected:
    void Awake() override;
    void Update() override;
    void OnPress() override;
    void PlayOn(const Card& card, Slot slot) override;

private:
    int GetReviveTurns() const;
    void ShowState(const Card& card);

    Image* card_img = nullptr;
    Image* highlight = nullptr;
    Widget* gray_overlay = nullptr;
    Text* revive_turns_text = nullptr;
    CardUI* card_ui = nullptr;
    float scale_drag = 0.75F;
    Vec2 start_pos{0};
};

/// The characters that a player has yet to play, or that are recovering.
class CharacterBar : public View {
protected:
    void Awake() override;
    void Update() override;

private:
    bool is_opponent = false;
    std::vector<CharacterLine*> char_lines;
};

}  // namespace Vyrmane::UI

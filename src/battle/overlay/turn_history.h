#pragma once

#include <string>
#include <vector>

#include "battle/overlay/hover_text.h"

namespace Vyrmane {
class Card;
struct ActionHistory;
}  // namespace Vyrmane

namespace Vyrmane::UI {

/// One action of this turn: the acting card's picture, with a sentence as its tooltip.
class TurnHistoryLine : public View, public Family<TurnHistoryLine> {
public:
    /// An entry that cannot be put into words leaves the line as it was.
    void SetLine(const ActionHistory& entry);
    void Hide();

    /// The acting card of the line that the pointer rests on, or null.
    static Card* GetHoverCard();

protected:
    void Awake() override;

private:
    HoverTargetUI* hover = nullptr;
    Image* card_img = nullptr;
    std::string card_uid;
};

/// What one seat has done this turn, oldest first, for as many lines as it has.
class TurnHistoryBar : public View {
protected:
    void Awake() override;
    void Update() override;

private:
    bool is_opponent = false;
    std::vector<TurnHistoryLine*> history_lines;
};

}  // namespace Vyrmane::UI

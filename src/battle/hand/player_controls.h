#pragma once

#include "battle/board/board_card.h"
#include "platform/instances.h"

namespace Vyrmane::Client {

/// Orders for board cards: press one of your own, and release on what it is to attack, on where it is to go
/// or on one of its ability buttons.
class PlayerControls : public Behaviour, public Single<PlayerControls> {
public:
    /// Answers a target prompt with the card, or else takes hold of it.
    void SelectCard(BoardCard& view);
    /// A right press on a card gives no order.
    void SelectCardRight(BoardCard& /*view*/) {}
    void UnselectAll() { selected_card = nullptr; }
    BoardCard* GetSelected() const { return selected_card.Get(); }

    /// The card that is held; null for none, and in a scene without controls.
    static Card* GetSelectedCard();

protected:
    void Update() override;

private:
    static void ReleaseClick(const Card& card);

    Handle<BoardCard> selected_card;
};

}  // namespace Vyrmane::Client

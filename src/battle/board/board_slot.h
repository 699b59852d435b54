#pragma once

#include "battle/board/b_slot.h"

namespace Vyrmane::Client {

/// How a slot of the scene finds the slot of the match that it stands for.
enum class BoardSlotType {
    Fixed = 0,           ///< Side 0, as authored.
    PlayerSelf = 5,      ///< The viewer's side.
    PlayerOpponent = 7,  ///< The other side.
    FlipX = 10,          ///< Side 0, the column mirrored for an odd seat.
    FlipY = 11,          ///< Side 0, the row mirrored for an odd seat.
};

/// One position of the board.
class BoardSlot : public BSlot {
public:
    static Slot Map(BoardSlotType type, SlotXY place, int viewer_id);

    using BSlot::GetSlot;
    Slot GetSlot() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool IsTarget(const Game& game) const override;

private:
    void OnPress(const PointerEvent& event);

    BoardSlotType type = BoardSlotType::Fixed;
    SlotXY place;
};

}  // namespace Vyrmane::Client

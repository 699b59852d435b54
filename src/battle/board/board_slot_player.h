/*
 * Declares the zone that stands for a whole player instead of a board position; its id, player and
 * slot all derive from the opponent flag.
 */
#pragma once

#include "battle/board/b_slot.h"

namespace Vyrmane {
struct AbilityData;
}

namespace Vyrmane::Client {

/// The zone around a player's portrait: where attacks and spells aimed at that player go.
class BoardSlotPlayer : public BSlot {
public:
    // Any id but the viewer's own gives the opponent's zone.
    static BoardSlotPlayer* Get(int player_id);
    static BoardSlotPlayer* Get(bool opponent);

    bool IsOpponent() const { return opponent; }
    int GetPlayerID() const;
    // Can be null, so IsTarget checks it before use.
    Player* GetPlayer() const override;
    using BSlot::GetSlot;
    Slot GetSlot() const override { return Slot(GetPlayerID()); }

protected:
    void Awake() override;
    void Start() override;
    bool IsTarget(const Game& game) const override;

private:
    void OnPress(const PointerEvent& event);
    void OnAbilityStart(const AbilityData* ability, const Card* caster);
    void OnAbilityEffect(const AbilityData* ability, const Card* caster, const Player* target);
    void OnPlayerDamaged(const Player* target, int damage);

    bool opponent = false;
};

}  // namespace Vyrmane::Client

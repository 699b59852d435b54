#pragma once

#include <map>
#include <string>

#include "battle/board/board_card.h"
#include "core/content/enums.h"

namespace Vyrmane {
class Player;
struct AbilityData;
}  // namespace Vyrmane

namespace Vyrmane::FX {

/// Everything that is seen and heard of one board card: its arrival, blows, abilities, statuses and death.
class BoardCardFX : public View {
protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsMine(const Card* card) const;

    Task<> OnSpawn();
    Task<> OnKill();
    void OnPlayed(const Card* card, Slot slot);
    void OnAttack(const Card* attacker, const Card* target);
    void OnAttackPlayer(const Card* attacker, const Player* target);
    void OnAbilityStart(const AbilityData* ability, const Card* caster);
    void OnAbilityEffect(const AbilityData* ability, const Card* caster, const Card* target);

    void Dissolve(float to);
    void PlayAttackSounds(const CardData& attacker);
    void ChargeInto(const Client::BoardCard* target);
    Task<> Charge(Handle<Widget> target, std::string hit_fx, std::string hit_audio);

    Client::BoardCard* bcard = nullptr;
    const CardData* definition = nullptr;  ///< As last seen, for a card that leaves the state.
    Widget* kill_mat = nullptr;
    std::string kill_mat_fade;
    Widget* attached = nullptr;  ///< Holds the effects that stay on the card.
    Particles* exhausted_fx = nullptr;
    std::map<StatusType, Widget*> status_fx_list;
    bool charging = false;
};

}  // namespace Vyrmane::FX

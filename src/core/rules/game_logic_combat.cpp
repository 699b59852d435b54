/*
 * Carries an attack from request to aftermath and applies the damage, healing and removal that
 * follow. AttackTarget and AttackPlayer check the attack, fire the "before" triggers and queue a
 * start step. That step queues a hit step, which deals the damage, spends the attack, fires the
 * "after" triggers and looks for a winner. The steps share resolve_queue, so cards may leave the
 * board between them. A lethal hit by a card runs from DamageCard through KillCard to DiscardCard,
 * which empties the piles and fires the death triggers.
 */
#include "core/rules/game_logic.h"
#include "core/rules/pacing.h"

namespace Vyrmane::Gameplay {
namespace {

// Compared with the damage left after armor: a hit of 4 against armor 2 counts as 2 and falls
// short.
constexpr int kDeathtouchMinDamage = 3;

// Keeps the result between 0 and hp_max: 28 of 30 plus 5 gives 30, and 3 minus 5 gives 0.
void ChangeHP(Player& player, int amount) {
    player.hp = std::max(std::min(player.hp + amount, player.hp_max), 0);
}

bool IsInPlay(const Game& game, const Card* card) {
    return game.IsOnBoard(card) || game.IsEquipped(card);
}

}  // namespace

void GameLogic::AttackTarget(Card* attacker, Card* target, bool skip_cost) {
    // Legality is tested only here. The queued steps look at board presence and nothing else, so a
    // change of rules for who may attack belongs in this check.
    if (!game_data->CanAttackTarget(attacker, target, skip_cost)) {
        return;
    }
    AddHistory(*attacker, GameAction::Attack, attacker, target);
    game_data->last_target = target->uid;
    TriggerCardAbilityType(AbilityTrigger::OnBeforeAttack, attacker, target);
    TriggerCardAbilityType(AbilityTrigger::OnBeforeDefend, target, attacker);
    TriggerSecrets(AbilityTrigger::OnBeforeAttack, attacker);
    TriggerSecrets(AbilityTrigger::OnBeforeDefend, target);
    // While the attack waits in the queue, RedirectAttack can still give it another target.
    resolve_queue.AddAttack(attacker, target, Bind<&GameLogic::ResolveAttack>(), skip_cost);
    resolve_queue.ResolveAll();
}

void GameLogic::ResolveAttack(Card* attacker, Card* target, bool skip_cost) {
    // An attack dropped here is not paid for, since ExhaustBattle runs only in the hit step.
    if (!game_data->IsOnBoard(attacker) || !game_data->IsOnBoard(target)) {
        return;
    }
    onAttackStart.Raise(attacker, target);
    // Stealth goes before the hit is queued, and the ongoing bonuses are rebuilt so that the hit
    // step reads current attack values.
    attacker->RemoveStatus(StatusType::Stealth);
    UpdateOngoing();
    resolve_queue.AddAttack(attacker, target, Bind<&GameLogic::ResolveAttackHit>(), skip_cost);
    resolve_queue.ResolveAll(Pacing::kAttackStartSeconds);
}

void GameLogic::ResolveAttackHit(Card* attacker, Card* target, bool skip_cost) {
    // Another queued attack may have felled either since this one started. A card that has left the board is
    // already reset, and would carry the damage into its next life.
    if (game_data->IsOnBoard(attacker) && game_data->IsOnBoard(target)) {
        DamageCard(attacker, target, attacker->GetAttack());
        // Only a target with this status strikes back, and it does so after taking the hit.
        if (target->HasStatus(StatusType::反击)) {
            DamageCard(target, attacker, target->GetAttack());
        }
    }
    // Outside the board check on purpose of cost: an attack whose target vanished after the start
    // step is still spent.
    if (!skip_cost) {
        ExhaustBattle(attacker);
    }
    // This also discards board cards left without HP, so it has to come before the two flags below
    // are read.
    UpdateOngoing();

    // Both flags are fixed before the "after" triggers. Otherwise an OnAfterAttack ability that
    // removes the target would also silence the target's OnAfterDefend.
    const bool attacker_stands = game_data->IsOnBoard(attacker);
    const bool target_stands = game_data->IsOnBoard(target);
    if (attacker_stands) {
        TriggerCardAbilityType(AbilityTrigger::OnAfterAttack, attacker, target);
    }
    if (target_stands) {
        TriggerCardAbilityType(AbilityTrigger::OnAfterDefend, target, attacker);
    }
    if (attacker_stands) {
        TriggerSecrets(AbilityTrigger::OnAfterAttack, attacker);
    }
    if (target_stands) {
        TriggerSecrets(AbilityTrigger::OnAfterDefend, target);
    }

    onAttackEnd.Raise(attacker, target);
    RefreshData();
    // If the game ends here, EndGame clears the queue, and the triggers still waiting in it are
    // dropped.
    CheckForWinner();
    resolve_queue.ResolveAll(Pacing::kAttackHitSeconds);
}

// Follows the same steps as AttackTarget, but a player has no defend triggers and last_target is
// left as it was.
void GameLogic::AttackPlayer(Card* attacker, Player* target, bool skip_cost) {
    if (!game_data->CanAttackTarget(attacker, target, skip_cost)) {
        return;
    }
    AddHistory(*attacker, GameAction::AttackPlayer, attacker, target);
    TriggerSecrets(AbilityTrigger::OnBeforeAttack, attacker);
    TriggerCardAbilityType(AbilityTrigger::OnBeforeAttack, attacker, target);
    resolve_queue.AddAttack(attacker, target, Bind<&GameLogic::ResolveAttackPlayer>(), skip_cost);
    resolve_queue.ResolveAll();
}

void GameLogic::ResolveAttackPlayer(Card* attacker, Player* target, bool skip_cost) {
    if (!game_data->IsOnBoard(attacker)) {
        return;
    }
    onAttackPlayerStart.Raise(attacker, target);
    attacker->RemoveStatus(StatusType::Stealth);
    UpdateOngoing();
    resolve_queue.AddAttack(attacker, target, Bind<&GameLogic::ResolveAttackPlayerHit>(), skip_cost);
    resolve_queue.ResolveAll(Pacing::kAttackStartSeconds);
}

void GameLogic::ResolveAttackPlayerHit(Card* attacker, Player* target, bool skip_cost) {
    DamagePlayer(attacker, target, attacker->GetAttack());
    if (!skip_cost) {
        ExhaustBattle(attacker);
    }
    UpdateOngoing();
    if (game_data->IsOnBoard(attacker)) {
        TriggerCardAbilityType(AbilityTrigger::OnAfterAttack, attacker, target);
    }
    TriggerSecrets(AbilityTrigger::OnAfterAttack, attacker);
    onAttackPlayerEnd.Raise(attacker, target);
    RefreshData();
    CheckForWinner();
    resolve_queue.ResolveAll(Pacing::kAttackHitSeconds);
}

// Lowers the count that ReadyBoardCards resets at the start of a turn. A null card or one that is
// not a character is ignored.
void GameLogic::ExhaustBattle(Card* attacker) {
    if (CardCharacter* character = attacker ? attacker->AsCharacter() : nullptr) {
        --character->attack_count;
    }
}

void GameLogic::RedirectAttack(Card* attacker, Card* new_target) {
    for (AttackQueueElement& attack : resolve_queue.GetAttackQueue().Pending()) {
        if (attack.attacker == attacker && new_target) {
            // The entry is replaced in place and keeps its skip_cost. It goes back to the start
            // step even if it was waiting for its hit, so onAttackStart is raised for the new
            // target.
            attack = {attacker, new_target, nullptr, attack.skip_cost, Bind<&GameLogic::ResolveAttack>(),
                      nullptr};
        }
    }
}

void GameLogic::RedirectAttack(Card* attacker, Player* new_target) {
    for (AttackQueueElement& attack : resolve_queue.GetAttackQueue().Pending()) {
        if (attack.attacker == attacker && new_target) {
            // The card target and card callback are nulled so that the entry describes an attack
            // on a player only.
            attack = {attacker,         nullptr, new_target,
                      attack.skip_cost, nullptr, Bind<&GameLogic::ResolveAttackPlayer>()};
        }
    }
}

// The attacker may be null, which just means no life steal. Winner checks are left to the caller.
void GameLogic::DamagePlayer(Card* attacker, Player* target, int value) {
    if (!target) {
        return;
    }
    ChangeHP(*target, -value);
    if (attacker && attacker->HasStatus(StatusType::LifeSteal)) {
        game_data->GetOwner(*attacker).hp += value;  // May exceed the maximum.
    }
    onPlayerDamaged.Raise(target, value);
}

void GameLogic::HealPlayer(Player* target, int value) {
    if (target) {
        ChangeHP(*target, value);
        // The event carries the amount asked for, which can exceed what hp_max let through.
        onPlayerHealed.Raise(target, value);
    }
}

void GameLogic::HealCard(Card* target, int value) {
    if (target && !target->HasStatus(StatusType::Invincibility)) {
        // Cards store damage taken, not HP, so healing stops at 0 damage: a card with 2 damage
        // healed for 5 is merely whole again.
        target->damage = std::max(target->damage - value, 0);
        onCardHealed.Raise(target, value);
    }
}

// Damage with no source card, as poison deals it. Shell and armor are not consulted, and a death
// goes straight to DiscardCard, so there is no kill credit and no OnKill.
void GameLogic::DamageCard(Card* target, int value) {
    if (!target || target->HasStatus(StatusType::Invincibility) ||
        target->HasStatus(StatusType::SpellImmunity)) {
        return;
    }
    target->damage += value;
    onCardDamaged.Raise(target, value);
    if (target->GetHP() <= 0) {
        DiscardCard(target);
    }
}

void GameLogic::DamageCard(Card* attacker, Card* target, int value, bool spell_damage) {
    // Spell immunity stops only sources that are not characters. A character's hit still lands.
    if (!attacker || !target || target->HasStatus(StatusType::Invincibility) ||
        (target->HasStatus(StatusType::SpellImmunity) && !attacker->Data()->IsCharacter())) {
        return;
    }
    // Shell absorbs one whole hit, however large, and the early return also spares the target
    // deathtouch. A hit of 0 does not use it up.
    if (value > 0 && target->HasStatus(StatusType::Shell)) {
        target->RemoveStatus(StatusType::Shell);
        return;
    }
    if (!spell_damage && target->HasStatus(StatusType::Armor)) {
        // The reduced value is used from here on, for trample, life steal and deathtouch too. A
        // hit of 5 against armor 2 becomes 3.
        value = std::max(value - target->GetStatusValue(StatusType::Armor), 0);
    }

    // Read before the damage is added, because trample and life steal both split the hit at this
    // point. A hit of 5 on a card with 3 HP sends 2 on to its owner and heals a life stealer by 3.
    // Trample needs the attacker's own turn, so striking back does not trigger it.
    const int hp_before = target->GetHP();
    target->damage += value;
    if (!spell_damage && value > hp_before && attacker->player_id == game_data->current_player &&
        attacker->HasStatus(StatusType::Trample)) {
        game_data->GetOwner(*target).hp -= value - hp_before;
    }
    if (!spell_damage && attacker->HasStatus(StatusType::LifeSteal)) {
        HealCard(attacker, std::min(value, hp_before));
    }
    target->RemoveStatus(StatusType::Sleep);
    onCardDamaged.Raise(target, value);

    const bool is_deathtouch = value >= kDeathtouchMinDamage && attacker->HasStatus(StatusType::Deathtouch) &&
                               target->Data()->IsCharacter();
    if (is_deathtouch || target->GetHP() <= 0) {
        KillCard(attacker, target);
    }
}

void GameLogic::KillCard(Card* attacker, Card* target) {
    // A card that has already left play is turned away, so one death cannot be counted twice.
    if (!attacker || !IsInPlay(*game_data, target) || target->HasStatus(StatusType::Invincibility)) {
        return;
    }
    if (attacker->player_id != target->player_id) {
        ++game_data->GetOwner(*attacker).kill_count;
    }
    // The target is discarded first, so OnKill abilities see a card that has already been cleared
    // and moved.
    DiscardCard(target);
    TriggerCardAbilityType(AbilityTrigger::OnKill, attacker, target);
}

void GameLogic::DiscardCard(Card* card) {
    Game& game = *game_data;
    if (!card || game.IsInDiscard(card) || game.IsHero(card)) {
        return;
    }
    // Must be read before the card leaves its piles, or no death trigger would ever fire.
    const bool was_in_play = IsInPlay(game, card);
    UnequipAll(card);
    card->Clear();
    game.RemoveFromPiles(card);
    card->OnDiscarded(game.GetOwner(*card), game.shared_discard);
    game.last_destroyed = card->uid;

    if (was_in_play) {
        TriggerCardAbilityType(AbilityTrigger::OnDeath, card, card);
        TriggerOtherCardsAbilityType(AbilityTrigger::OnDeathOther, card);
        TriggerSecrets(AbilityTrigger::OnDeathOther, card);
        // Only bonuses are recomputed here. UpdateOngoingKills itself calls DiscardCard, so
        // UpdateOngoing in this place would nest one sweep inside another.
        UpdateOngoingCards();
    }
    onCardDiscarded.Raise(card);
}

}  // namespace Vyrmane::Gameplay

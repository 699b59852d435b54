/*
 * Carries an ability from its trigger to its effects. A trigger tests the conditions at once and
 * queues the ability; the queue later calls ResolveCardAbility, which either opens a prompt and
 * stops or applies the effects to each kind of target in turn. AfterAbilityResolved then settles
 * ongoing effects, looks for a winner and queues the chained abilities, which take the same path
 * again. The steps share the game's ability_triggerer and last_target, and the engine's scratch
 * lists.
 */
#include "core/rules/game_logic.h"
#include "core/rules/pacing.h"

namespace Vyrmane::Gameplay {
namespace {

// Serves card and player triggerers alike. Equipment goes back through the virtual
// TriggerCardAbilityType as a caster of its own, so an override sees it too. A null caster is
// skipped, which lets callers pass a seat's hero unchecked.
template <class Triggerer>
void TriggerWithEquipment(GameLogic& logic, AbilityTrigger type, Card* caster, Triggerer* triggerer) {
    if (!caster) {
        return;
    }
    for (const AbilityData* ability : caster->GetAbilities()) {
        if (ability->trigger == type) {
            logic.TriggerCardAbility(ability, caster, triggerer);
        }
    }
    if (Card* equipment = logic.GameData()->GetEquipCard(caster->equipped_uid)) {
        logic.TriggerCardAbilityType(type, equipment, triggerer);
    }
}

}  // namespace

void GameLogic::CastAbility(Card* card, const AbilityData* ability) {
    if (!game_data->CanCastAbility(card, ability) || !game_data->WieldsAbility(card, ability)) {
        return;
    }
    if (ability->target != AbilityTarget::SelectTarget) {  // That one enters the history with its target.
        AddHistory(*card, GameAction::CastAbility, card, ability);
    }
    // Stealth ends as soon as the cast is accepted, before the ability is queued, so it is already
    // gone when the effects run.
    card->RemoveStatus(StatusType::Stealth);
    TriggerCardAbility(ability, card);
    resolve_queue.ResolveAll();
}

// The upper bound is excluded: a six-sided roll arrives here as (1, 7) and gives 1 to 6. The value
// is stored in the game before the event, so listeners and later effects read the same number.
int GameLogic::RollRandomValue(int min, int max) {
    game_data->rolled_value = random.Range(min, max);
    onRollValue.Raise(game_data->rolled_value);
    resolve_queue.SetDelay(Pacing::kRollSeconds);
    return game_data->rolled_value;
}

void GameLogic::TriggerCardAbilityType(AbilityTrigger type, Card* caster, Card* triggerer) {
    TriggerWithEquipment(*this, type, caster, triggerer);
}

void GameLogic::TriggerCardAbilityType(AbilityTrigger type, Card* caster, Player* triggerer) {
    TriggerWithEquipment(*this, type, caster, triggerer);
}

// The triggerer itself is not left out: a board card that has just been played is also asked for
// its own OnPlayOther abilities. The loop relies on triggering only queueing work, since an
// override that changed cards_board at once could invalidate it.
void GameLogic::TriggerOtherCardsAbilityType(AbilityTrigger type, Card* triggerer) {
    for (const Player& player : game_data->players) {
        TriggerCardAbilityType(type, player.hero, triggerer);
        for (Card* card : player.cards_board) {
            TriggerCardAbilityType(type, card, triggerer);
        }
    }
}

void GameLogic::TriggerPlayerCardsAbilityType(Player* player, AbilityTrigger type) {
    if (!player) {
        return;
    }
    TriggerCardAbilityType(type, player->hero, player->hero);
    for (Card* card : player->cards_board) {
        TriggerCardAbilityType(type, card, card);
    }
}

void GameLogic::TriggerCardAbility(const AbilityData* ability, Card* caster) {
    TriggerCardAbility(ability, caster, caster);
}

void GameLogic::TriggerCardAbility(const AbilityData* ability, Card* caster, Card* triggerer) {
    // Without a triggerer the caster counts as its own, so the conditions have a card to test.
    triggerer = triggerer ? triggerer : caster;
    if (ability && caster && caster->CanDoAbilities() &&
        ability->AreTriggerConditionsMet(*game_data, *caster, *triggerer)) {
        resolve_queue.AddAbility(ability, caster, triggerer, Bind<&GameLogic::ResolveCardAbility>());
    }
}

// The queue carries only cards as triggerers, so the player serves for the condition test alone
// and the caster takes its place afterwards.
void GameLogic::TriggerCardAbility(const AbilityData* ability, Card* caster, Player* triggerer) {
    if (ability && caster && triggerer && caster->CanDoAbilities() &&
        ability->AreTriggerConditionsMet(*game_data, *caster, *triggerer)) {
        resolve_queue.AddAbility(ability, caster, caster, Bind<&GameLogic::ResolveCardAbility>());
    }
}

// The conditions are tested when this entry comes up, against the state at that moment. If they
// hold, TriggerCardAbility queues the ability as a second entry, so it resolves later still.
void GameLogic::TriggerAbilityDelayed(const AbilityData* ability, Card* caster, Card* triggerer) {
    resolve_queue.AddAbility(ability, caster, triggerer ? triggerer : caster,
                             [this](auto... element) { TriggerCardAbility(element...); });
}

void GameLogic::ResolveCardAbility(const AbilityData* ability, Card* caster, Card* triggerer) {
    // Tested again because the caster may have lost the ability to act while the entry waited in
    // the queue.
    if (!caster->CanDoAbilities()) {
        return;
    }
    onAbilityStart.Raise(ability, caster);
    // Recorded before any target is gathered, so that conditions and effects can look up which
    // card set the ability off.
    game_data->ability_triggerer = (triggerer ? triggerer : caster)->uid;
    // An open prompt ends this call early: no effect is applied and AfterAbilityResolved does not
    // run until the answer comes.
    if (ResolveCardAbilitySelector(ability, caster)) {
        return;
    }
    ResolveCardAbilityPlayTarget(ability, caster);
    ResolveCardAbilityPlayers(ability, caster);
    ResolveCardAbilityCards(ability, caster);
    ResolveCardAbilitySlots(ability, caster);
    ResolveCardAbilityCardData(ability, caster);
    ResolveCardAbilityNoTarget(ability, caster);
    AfterAbilityResolved(ability, caster);
}

bool GameLogic::ResolveCardAbilitySelector(const AbilityData* ability, Card* caster) {
    if (ability->target == AbilityTarget::SelectTarget) {
        GoToSelectTarget(ability, caster);
    } else if (ability->target == AbilityTarget::CardSelector) {
        GoToSelectorCard(ability, caster);
    } else if (ability->target == AbilityTarget::ChoiceSelector) {
        GoToSelectorChoice(ability, caster);
    }
    return ability->IsSelector();
}

void GameLogic::ResolveCardAbilityPlayTarget(const AbilityData* ability, Card* caster) {
    if (ability->target != AbilityTarget::PlayTarget) {
        return;
    }
    Game& game = *game_data;
    // The slot that the caster was played on is the target. PutInPlay stores it even for a card
    // that goes straight to the discard pile.
    const Slot slot = caster->slot;
    if (slot.IsPlayerSlot()) {
        Player* player = game.GetPlayer(slot.p);
        if (player && ability->CanTarget(game, *caster, *player)) {
            ResolveEffectTarget(ability, caster, player);
        }
    } else if (Card* occupant = game.GetSlotCard(slot)) {
        // An occupant that cannot be targeted ends the matter; the slot beneath it is not tried
        // instead.
        if (ability->CanTarget(game, *caster, *occupant)) {
            game.last_target = occupant->uid;
            ResolveEffectTarget(ability, caster, occupant);
        }
    } else if (ability->CanTarget(game, *caster, slot)) {
        ResolveEffectTarget(ability, caster, slot);
    }
}

void GameLogic::ResolveCardAbilityPlayers(const AbilityData* ability, Card* caster) {
    // The targets may sit in the shared player_array while the effects run, so an effect must not
    // gather players into that list.
    for (Player* target : ability->GetPlayerTargets(*game_data, *caster, player_array)) {
        ResolveEffectTarget(ability, caster, target);
    }
}

void GameLogic::ResolveCardAbilityCards(const AbilityData* ability, Card* caster) {
    for (Card* target : ability->GetCardTargets(*game_data, *caster, card_array)) {
        ResolveEffectTarget(ability, caster, target);
    }
}

void GameLogic::ResolveCardAbilitySlots(const AbilityData* ability, Card* caster) {
    for (const Slot target : ability->GetSlotTargets(*game_data, *caster, slot_array)) {
        ResolveEffectTarget(ability, caster, target);
    }
}

void GameLogic::ResolveCardAbilityCardData(const AbilityData* ability, Card* caster) {
    for (const CardData* target : ability->GetCardDataTargets(*game_data, *caster, card_data_array)) {
        ResolveEffectTarget(ability, caster, target);
    }
}

void GameLogic::ResolveCardAbilityNoTarget(const AbilityData* ability, Card* caster) {
    if (ability->target == AbilityTarget::None) {
        ability->DoEffects(*this, *caster);
    }
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Player* target) {
    // Effects come before the event, so listeners see the state after the change.
    ability->DoEffects(*this, *caster, *target);
    onAbilityTargetPlayer.Raise(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Card* target) {
    ability->DoEffects(*this, *caster, *target);
    onAbilityTargetCard.Raise(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Slot target) {
    ability->DoEffects(*this, *caster, target);
    onAbilityTargetSlot.Raise(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, const CardData* target) {
    ability->DoEffects(*this, *caster, *target);
}

// Closes an ability once its effects are done. Each ability is noted once in ability_played,
// however often it resolves.
void GameLogic::AfterAbilityResolved(const AbilityData* ability, Card* caster) {
    Game& game = *game_data;
    if (!game.WasAbilityPlayed(*ability)) {
        game.ability_played.emplace_back(ability);
    }
    // Only a deliberate cast starts the cooldown here; an ability set off by an event such as
    // OnPlay does not.
    const bool is_cast =
        ability->trigger == AbilityTrigger::Activate || ability->trigger == AbilityTrigger::None;
    if (is_cast && ability->cooldown > 0) {
        caster->SetCooldown(*ability, ability->cooldown);
    }
    // Ongoing effects are settled first, so the search for a winner sees current values, and the
    // chain below is dropped if the game has ended.
    UpdateOngoing();
    CheckForWinner();

    if (ability->target != AbilityTarget::ChoiceSelector && !game.HasEnded()) {
        for (const AbilityData* chained : ability->chain_abilities) {
            // The caster becomes the triggerer of each chained ability; the original triggerer is
            // not passed on.
            TriggerCardAbility(chained, caster);
        }
    }
    onAbilityEnd.Raise(ability, caster);
    resolve_queue.ResolveAll(Pacing::kAbilitySeconds);
    RefreshData();
}

}  // namespace Vyrmane::Gameplay

/*
 * Finds a secret that answers a trigger, queues it, and later runs its ability and discards it.
 * TriggerSecrets offers the trigger to the players whose turn it is not, while
 * TriggerPlayerSecrets asks one given player. Both end in TriggerNewestSecret, which reports
 * whether a secret was queued.
 */
#include "core/rules/game_logic.h"
#include "core/rules/pacing.h"

namespace Vyrmane::Gameplay {

bool GameLogic::TriggerSecrets(AbilityTrigger trigger, Card* triggerer) {
    if (triggerer && triggerer->HasStatus(StatusType::SpellImmunity)) {
        return false;
    }
    // any_of stops at the first player with a matching secret, so one call queues at most one.
    return std::ranges::any_of(game_data->players, [&](Player& player) {
        return player.player_id != game_data->current_player &&
               TriggerNewestSecret(player, trigger, triggerer);
    });
}

bool GameLogic::TriggerPlayerSecrets(Player* player, AbilityTrigger trigger) {
    return player && TriggerNewestSecret(*player, trigger, nullptr);
}

bool GameLogic::TriggerNewestSecret(Player& player, AbilityTrigger trigger, Card* triggerer) {
    for (size_t index = player.cards_secret.size(); index-- > 0;) {
        Card* secret = player.cards_secret[index];
        // With no triggering card, the secret stands in as its own cause, since ResolveSecret
        // rejects null.
        Card* cause = triggerer ? triggerer : secret;
        if (secret->Data()->IsSecret() && !secret->exhausted &&
            secret->AreAbilityConditionsMet(trigger, *game_data, *secret, *cause)) {
            resolve_queue.AddSecret(trigger, secret, cause, Bind<&GameLogic::ResolveSecret>());
            resolve_queue.SetDelay(Pacing::kSecretSeconds);
            // Marked at once, so a second trigger cannot queue the same secret while it waits.
            secret->exhausted = true;
            onSecretTrigger.Raise(secret, cause);
            return true;
        }
    }
    return false;
}

void GameLogic::ResolveSecret(AbilityTrigger trigger, Card* secret, Card* triggerer) {
    if (!secret || !triggerer || !secret->Data()->IsSecret()) {
        return;
    }
    AddHistory(*triggerer, GameAction::SecretTriggered, secret, triggerer);
    TriggerCardAbilityType(trigger, secret, triggerer);
    // Discarded after its ability is triggered, because DiscardCard clears the card.
    DiscardCard(secret);
    onSecretResolve.Raise(secret, triggerer);
}

}  // namespace Vyrmane::Gameplay

/*
 * Opens questions to a player and handles the answers. The open prompt lives in the game data as a
 * selector type, an ability id and a caster uid, so only one can be open at a time. The GoTo
 * methods write it, and the Select methods read it back, check the answer and resume the ability
 * through resolve_queue. An answer that fails its check changes nothing and leaves the prompt
 * open.
 */
#include "core/rules/game_logic.h"

namespace Vyrmane::Gameplay {

// Stores ids, not pointers, so GetPrompt has to look up the ability and caster again when the
// answer arrives.
void GameLogic::OpenPrompt(SelectorType type, std::string_view ability_id, const Card& caster) {
    game_data->selector = type;
    game_data->selector_player_id = caster.player_id;
    game_data->selector_ability_id = ability_id;
    game_data->selector_caster_uid = caster.uid;
    RefreshData();
}

void GameLogic::GoToSelectTarget(const AbilityData* ability, Card* caster) {
    OpenPrompt(SelectorType::SelectTarget, ability->id, *caster);
}

void GameLogic::GoToSelectorCard(const AbilityData* ability, Card* caster) {
    OpenPrompt(SelectorType::SelectorCard, ability->id, *caster);
}

void GameLogic::GoToSelectorChoice(const AbilityData* ability, Card* caster) {
    OpenPrompt(SelectorType::SelectorChoice, ability->id, *caster);
}

void GameLogic::GoToSelectorCost(Card* card) {
    // CancelPlayCard refunds selected_value. Without this reset, cancelling before a cost is
    // chosen would pay out the amount of an earlier card.
    game_data->selected_value = 0;
    OpenPrompt(SelectorType::SelectorCost, "", *card);
}

GameLogic::Prompt GameLogic::GetPrompt(SelectorType expected) const {
    const Game& game = *game_data;
    // Returns an empty prompt when a different kind is open, which callers test as false.
    if (game.selector != expected) {
        return {};
    }
    return {AbilityData::Get(game.selector_ability_id), game.GetCard(game.selector_caster_uid)};
}

template <class Target>
void GameLogic::AnswerPrompt(Prompt prompt, Target target) {
    // The lambda captures this method's parameters by reference, so it has to run before the
    // method returns.
    resolve_queue.ResolveAllAfter([&] {
        ResolveEffectTarget(prompt.ability, prompt.caster, target);
        // The effects may have played a card whose cost is chosen. That prompt awaits its own answer.
        if (game_data->selector != SelectorType::SelectorCost) {
            game_data->selector = SelectorType::None;
        }
        // Comes after the prompt is closed, so that a prompt opened by the follow-up is not wiped.
        AfterAbilityResolved(prompt.ability, prompt.caster);
    });
}

void GameLogic::SelectCard(Card* target) {
    if (!target) {
        return;
    }
    Game& game = *game_data;
    if (const Prompt aim = GetPrompt(SelectorType::SelectTarget)) {
        if (game.CanSelectTarget(aim.caster, aim.ability, target)) {
            AddHistory(*aim.caster, GameAction::CastAbility, aim.caster, aim.ability, target);
            // Set before the effects are resolved, so they already find this card as the last
            // target.
            game.last_target = target->uid;
            AnswerPrompt(aim, target);
        }
    } else if (const Prompt pick = GetPrompt(SelectorType::SelectorCard)) {
        if (pick.ability->IsCardSelectionValid(game, *pick.caster, *target, card_array)) {
            game.last_target = target->uid;
            AnswerPrompt(pick, target);
        }
    }
}

void GameLogic::SelectPlayer(Player* target) {
    const Prompt aim = GetPrompt(SelectorType::SelectTarget);
    if (aim && target && aim.ability->CanTarget(*game_data, *aim.caster, *target)) {
        AddHistory(*aim.caster, GameAction::CastAbility, aim.caster, aim.ability, target);
        AnswerPrompt(aim, target);
    }
}

void GameLogic::SelectSlot(Slot target) {
    const Prompt aim = GetPrompt(SelectorType::SelectTarget);
    if (aim && target.IsValid() && aim.ability->CanTarget(*game_data, *aim.caster, target)) {
        AddHistory(*aim.caster, GameAction::CastAbility, aim.caster, aim.ability, target);
        AnswerPrompt(aim, target);
    }
}

void GameLogic::SelectChoice(int index) {
    const Prompt choice = GetPrompt(SelectorType::SelectorChoice);
    // Accepts 0 to size - 1: with three options, 2 is the last valid index and 3 is refused.
    // std::ssize is signed, which keeps the comparison with `index` correct.
    if (!choice || choice.ability->target != AbilityTarget::ChoiceSelector || index < 0 ||
        index >= std::ssize(choice.ability->chain_abilities)) {
        return;
    }
    const AbilityData* option = choice.ability->chain_abilities[index];
    if (!game_data->CanSelectAbility(choice.caster, option)) {
        return;
    }
    // Closed before anything resolves, because the chosen option may open a prompt of its own.
    game_data->selector = SelectorType::None;
    resolve_queue.ResolveAllAfter([&] {
        // The parent ability is finished first. Its follow-up can end the game, and the option is
        // then skipped.
        AfterAbilityResolved(choice.ability, choice.caster);
        if (!IsGameEnded()) {
            ResolveCardAbility(option, choice.caster, choice.caster);
        }
    });
}

void GameLogic::SelectCost(int amount) {
    Game& game = *game_data;
    Player* payer = game.GetPlayer(game.selector_player_id);
    Card* card = game.GetCard(game.selector_caster_uid);
    // The limit is the smaller of kMaxSelectedCost and the mana at hand, so a player with 3 mana
    // cannot choose 4. Choosing 0 is allowed.
    if (game.selector != SelectorType::SelectorCost || !payer || !card || amount < 0 ||
        amount > std::min(kMaxSelectedCost, payer->mana)) {
        return;
    }
    game.selector = SelectorType::None;
    // Stored before the play abilities are triggered, so that they can use the amount paid.
    game.selected_value = amount;
    payer->mana -= amount;
    RefreshData();
    TriggerPlayAbilities(card);
    resolve_queue.ResolveAll();
}

void GameLogic::CancelSelection() {
    if (game_data->selector == SelectorType::None) {
        return;
    }
    // A card waiting for its cost has already been played, so cancelling must also take it back.
    // This has to happen while selector_caster_uid still names it.
    if (game_data->selector == SelectorType::SelectorCost) {
        CancelPlayCard();
    }
    game_data->selector = SelectorType::None;
    RefreshData();
}

void GameLogic::CancelPlayCard() {
    Game& game = *game_data;
    if (Card* card = game.GetCard(game.selector_caster_uid)) {
        Player& owner = game.GetOwner(*card);
        // Gives back what was chosen for this card, which is 0 while the cost prompt is still
        // open.
        owner.mana += game.selected_value;
        game.MoveToPile(card, owner, &Player::cards_hand);
        card->Clear();
        UpdateOngoingCards();  // Its auras leave the board with it.
    }
}

}  // namespace Vyrmane::Gameplay

/*
 * Lists the actions open to the seat that must act, for the AI to choose among. AddActions has two
 * paths: while a selection is pending it offers only answers to it, and otherwise card plays,
 * characters, attacks and abilities. Candidates for plays, attacks and abilities are tried broadly
 * and filtered by the game's own rule checks. Results are appended to the caller's list, which may
 * already hold entries.
 */
#include "ai/action_finder.h"

#include "core/rules/game_logic.h"

namespace Vyrmane::AI {
namespace {

/// Appends an action of `card` to `list`.
AIAction& CreateAction(ActionList& list, uint16_t type, const Card& card, Slot slot = Slot::None) {
    // Callers set the target on the returned reference at once, before another append can
    // invalidate it.
    return list.emplace_back(AIAction{.type = type, .card_uid = card.uid, .slot = slot});
}

void AddAimedSpell(const Game& game, const Card& card, ActionList& list) {
    for (const Player& player : game.players) {
        // A slot built from a player id stands for that player, so the same check serves players
        // and board slots.
        if (const Slot slot(player.player_id); game.CanPlayCard(&card, slot)) {
            CreateAction(list, GameAction::PlayCard, card, slot).target_player_id = player.player_id;
        }
    }
    for (const Slot slot : Slot::GetAll()) {
        if (game.CanPlayCard(&card, slot)) {
            AIAction& action = CreateAction(list, GameAction::PlayCard, card, slot);
            // An empty slot can be a target too; target_uid then keeps its default.
            if (const Card* occupant = game.GetSlotCard(slot)) {
                action.target_uid = occupant->uid;
            }
        }
    }
}

void AddAttacks(const Game& game, const Card& card, ActionList& list) {
    for (const Player& player : game.players) {
        if (!card.CanAttack() || player.player_id == card.player_id) {
            continue;
        }
        for (const Card* target : player.cards_board) {
            if (game.CanAttackTarget(&card, target)) {
                CreateAction(list, GameAction::Attack, card).target_uid = target->uid;
            }
        }
        if (game.CanAttackTarget(&card, &player)) {
            CreateAction(list, GameAction::AttackPlayer, card).target_player_id = player.player_id;
        }
    }
}

void AddAbilities(const Game& game, const Card& card, ActionList& list) {
    for (const AbilityData* ability : card.GetAbilities()) {
        if (game.CanCastAbility(&card, ability) && ability->HasValidSelectTarget(game, card)) {
            CreateAction(list, GameAction::CastAbility, card).ability_id = ability;
        }
    }
}

void AddTargetAnswers(const Game& game, const Card& caster, const AbilityData& ability, ActionList& list) {
    for (const Player& player : game.players) {
        if (ability.CanTarget(game, caster, player)) {
            CreateAction(list, GameAction::SelectPlayer, caster).target_player_id = player.player_id;
        }
    }
    for (const Slot slot : Slot::GetAll()) {
        const Card* occupant = game.GetSlotCard(slot);
        if (occupant && game.CanSelectTarget(&caster, &ability, occupant)) {
            // An occupied slot is answered by its card, and an empty one by the slot itself, so no
            // slot gives two actions.
            CreateAction(list, GameAction::SelectCard, caster).target_uid = occupant->uid;
        } else if (!occupant && ability.CanTarget(game, caster, slot)) {
            CreateAction(list, GameAction::SelectSlot, caster, slot);
        }
    }
}

void AddChoiceAnswers(const Game& game, const Card& caster, const AbilityData& ability, ActionList& list) {
    for (int index = 0; index < std::ssize(ability.chain_abilities); ++index) {
        if (game.CanSelectAbility(&caster, ability.chain_abilities[index])) {
            // The answer is the position in chain_abilities, so refused choices leave gaps: if
            // only the first and third are allowed, the values are 0 and 2.
            CreateAction(list, GameAction::SelectChoice, caster).value = index;
        }
    }
}

/// Dearest first, since only the first few of equal score are explored.
void AddCostAnswers(const Game& game, const Card& caster, ActionList& list) {
    const int most = std::min(game.GetOwner(caster).mana, Gameplay::GameLogic::kMaxSelectedCost);
    // With 3 mana and a limit no lower than that, this offers 3, 2, 1 and 0. Zero is included, so
    // a player without mana still has an answer.
    for (int cost = most; cost >= 0; --cost) {
        CreateAction(list, GameAction::SelectCost, caster).value = cost;
    }
}

}  // namespace

// While a selection is pending, the player who must answer it acts, who need not be the current
// player.
int GetActingSeat(const Game& game) {
    return game.selector == SelectorType::None ? game.current_player : game.selector_player_id;
}

void ActionFinder::AddActions(const Game& game, ActionList& list) {
    const Player* player = game.GetPlayer(GetActingSeat(game));
    if (!player) {
        return;
    }
    if (game.selector != SelectorType::None) {
        AddSelectActions(game, list);
        return;
    }
    // Applied to hand and character cards only; board cards rely on CanAttack and CanCastAbility.
    const auto is_able = [](const Card* card) { return !card->HasStatus(StatusType::Paralysed); };
    for (const Card* card : player->cards_hand) {
        if (is_able(card) && player->CanPayMana(card)) {
            AddCardPlays(game, *card, list);
        }
    }
    for (const Card* card : player->cards_character) {
        if (is_able(card) && player->CanPayMana(card)) {
            // With no free slot this is Slot::None, and CanPlayCharacter has the last word.
            if (const Slot slot = GetEmptySlotByHPPreference(*player, *card);
                game.CanPlayCharacter(card, slot)) {
                CreateAction(list, GameAction::PlayCharacter, *card, slot);
            }
        }
    }
    for (const Card* card : player->cards_board) {
        AddAttacks(game, *card, list);
        AddAbilities(game, *card, list);
    }
}

void ActionFinder::AddCardPlays(const Game& game, const Card& card, ActionList& list) {
    const CardData& definition = *card.Data();
    const Player& owner = game.GetOwner(card);
    if (definition.IsEquipment()) {
        // Equipment goes on one of the owner's board cards, so each bearer is tried with its own
        // slot.
        for (const Card* bearer : owner.cards_board) {
            if (game.CanPlayCard(&card, bearer->slot)) {
                CreateAction(list, GameAction::PlayCard, card, bearer->slot).target_player_id =
                    owner.player_id;
            }
        }
    } else if (definition.IsRequireTargetSpell()) {
        AddAimedSpell(game, card, list);
    } else {
        // One slot is picked per card rather than one action per free slot, which keeps the list
        // short.
        const Slot slot = definition.IsBoardCard() ? GetEmptySlotByHPPreference(owner, card) : Slot::None;
        if (game.CanPlayCard(&card, slot)) {
            CreateAction(list, GameAction::PlayCard, card, slot);
        }
    }
}

void ActionFinder::AddSelectActions(const Game& game, ActionList& list) {
    // The list may hold earlier entries, so testing it for emptiness wouldn't tell whether an
    // answer was added.
    const size_t count_before = list.size();
    const Card* caster = game.GetCard(game.selector_caster_uid);
    const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
    if (caster && game.selector == SelectorType::SelectorCost) {
        AddCostAnswers(game, *caster, list);
    } else if (caster && ability) {
        if (game.selector == SelectorType::SelectTarget) {
            AddTargetAnswers(game, *caster, *ability, list);
        } else if (game.selector == SelectorType::SelectorChoice) {
            AddChoiceAnswers(game, *caster, *ability, list);
        } else {
            for (const Card* offer : ability->GetCardTargets(game, *caster, card_array)) {
                CreateAction(list, GameAction::SelectCard, *caster).target_uid = offer->uid;
            }
        }
    }
    // When no answer was added, cancelling is what remains, so a pending selection always yields
    // an action.
    if (list.size() == count_before) {
        list.push_back({.type = GameAction::CancelSelect});
    }
}

Slot ActionFinder::GetEmptySlotByHPPreference(const Player& player, const Card& card) {
    const std::vector<Slot>& empty = player.GetEmptySlots(slot_array.Get());
    if (empty.empty()) {
        return Slot::None;
    }
    // Cards below kFrontRowHP prefer row y_max, and those at or above it y_min.
    const int row = card.GetHP() < kFrontRowHP ? Slot::y_max : Slot::y_min;
    // Passing empty to GetOther asks for a different buffer, so filtering doesn't overwrite the
    // list being read.
    std::vector<Slot>& preferred = slot_array.GetOther(empty);
    std::ranges::copy_if(empty, std::back_inserter(preferred), [&](Slot slot) { return slot.y == row; });
    // A full preferred row falls back to any empty slot. The pick is random, so two calls for one
    // position may differ.
    return preferred.empty() ? random_gen.Pick(empty) : random_gen.Pick(preferred);
}

}  // namespace Vyrmane::AI

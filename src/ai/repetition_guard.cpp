#include "ai/repetition_guard.h"

#include <utility>

namespace Vyrmane::AI {
namespace {

/// A hash of what counts as progress in a turn. The game's notes of the last card played, targeted and so on
/// are not part of it.
class Fingerprint {
public:
    explicit Fingerprint(const Game& game) {
        Mix(game.turn_count, game.current_player, game.shared_deck.size(), game.shared_discard.size());
        for (const Player& player : game.players) {
            Mix(player.hp, player.mana, player.mana_max);
            MixTraitsAndStatuses(player);
            for (const auto pile : Player::kPiles) {
                Mix((player.*pile).size());
                for (const Card* card : player.*pile) {
                    MixCard(*card);
                }
            }
        }
    }

    std::uint64_t Value() const { return value; }

private:
    template <class... Numbers>
    void Mix(Numbers... numbers) {
        ((value = Random(value ^ static_cast<std::uint64_t>(numbers)).NextUInt64()), ...);
    }

    void MixTraitsAndStatuses(const Combatant& combatant) {
        for (const CardStatus& status : combatant.status) {
            Mix(status.type, status.value, status.duration);
        }
        for (const CardTrait& trait : combatant.traits) {
            Mix(trait.value);
        }
    }

    void MixCard(const Card& card) {
        const CardCharacter* character = card.AsCharacter();
        Mix(card.Hash(), card.slot.x, card.slot.y, card.GetAttack(), card.GetHP(), card.GetMana(),
            card.exhausted, character ? character->attack_count : 0, card.abilities.size(),
            card.ability_chants.size());
        MixTraitsAndStatuses(card);
    }

    std::uint64_t value = 0;
};

}  // namespace

void RepetitionGuard::Remember(const Game& position, const AIAction& action) {
    if (std::exchange(round, position.turn_count) != position.turn_count) {
        steps.clear();
    }
    // An answer belongs to the action that opened its prompt, which is the one to leave out.
    if (position.selector == SelectorType::None) {
        AIAction& unscored = steps.emplace_back(Step{Fingerprint(position).Value(), action}).action;
        unscored.score = unscored.sort = 0;
    }
}

void RepetitionGuard::RemoveRepeats(const Game& position, ActionList& actions) const {
    const std::uint64_t fingerprint = Fingerprint(position).Value();
    for (const Step& step : steps) {
        if (step.position == fingerprint) {
            std::erase(actions, step.action);
        }
    }
}

}  // namespace Vyrmane::AI

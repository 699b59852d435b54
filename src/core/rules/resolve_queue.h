#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "core/content/enums.h"

namespace Vyrmane {

struct AbilityData;
class Card;
class Game;
class Player;

/// A first-in first-out queue that keeps its memory, so that resolving stops allocating once it is warm.
template <class T>
class Fifo {
public:
    bool IsEmpty() const { return items.empty(); }
    std::span<T> Pending() { return std::span(items).subspan(next); }
    void Push(T item) { items.push_back(std::move(item)); }

    T Pop() {
        T item = std::move(items[next]);
        if (++next == items.size()) {
            Clear();
        }
        return item;
    }

    void Clear() {
        items.clear();
        next = 0;
    }

private:
    std::vector<T> items;
    size_t next = 0;
};

struct AbilityQueueElement {
    using Callback = std::function<void(const AbilityData*, Card*, Card*)>;

    const AbilityData* ability;
    Card* caster;
    Card* triggerer;
    Callback callback;
};

struct SecretQueueElement {
    using Callback = std::function<void(AbilityTrigger, Card*, Card*)>;

    AbilityTrigger secret_trigger;
    Card* secret;
    Card* triggerer;
    Callback callback;
};

/// An attack on either `target` or `ptarget`.
struct AttackQueueElement {
    using Callback = std::function<void(Card*, Card*, bool)>;
    using PlayerCallback = std::function<void(Card*, Player*, bool)>;

    Card* attacker;
    Card* target;
    Player* ptarget;
    bool skip_cost;
    Callback callback;
    PlayerCallback pcallback;
};

struct CallbackQueueElement {
    std::function<void()> callback;
};

/// The work that the rules engine has decided on but not yet done. Abilities go first, then secrets, attacks
/// and turn steps. Resolving pauses for pacing delays and open prompts, and stops for good when the game
/// ends.
class ResolveQueue {
public:
    /// With `skip_delay`, everything resolves within the call that started it.
    ResolveQueue(const Game* game, bool skip_delay) : game_data(game), skip_delay(skip_delay) {}
    virtual ~ResolveQueue() = default;

    void SetData(const Game* game) { game_data = game; }
    /// Counts the delay down, and resumes when it is over.
    virtual void Update(float seconds);

    // Each ignores an element that lacks a participant.
    virtual void AddAbility(const AbilityData* ability, Card* caster, Card* triggerer,
                            AbilityQueueElement::Callback callback);
    virtual void AddSecret(AbilityTrigger trigger, Card* secret, Card* triggerer,
                           SecretQueueElement::Callback callback);
    virtual void AddAttack(Card* attacker, Card* target, AttackQueueElement::Callback callback,
                           bool skip_cost);
    virtual void AddAttack(Card* attacker, Player* target, AttackQueueElement::PlayerCallback callback,
                           bool skip_cost);
    virtual void AddCallback(std::function<void()> callback);

    /// Resolves the one element that is next.
    virtual void Resolve();
    /// Resolves until something stops it. A call from inside an element is left to the loop already running.
    virtual void ResolveAll();
    virtual void ResolveAll(float delay_seconds);
    /// Runs `step` as if it were an element, so that nothing it queues resolves before it is done.
    template <class Step>
    void ResolveAllAfter(Step step) {
        const bool was_resolving = std::exchange(is_resolving, true);
        step();
        is_resolving = was_resolving;
        ResolveAll();
    }

    /// Never shortens a running delay.
    virtual void SetDelay(float seconds);
    virtual bool CanResolve() const;
    virtual bool IsResolving() const { return is_resolving || resolve_delay > 0; }
    /// Drops the pending work. A running delay goes on.
    virtual void Clear();

    Fifo<AbilityQueueElement>& GetAbilityQueue() { return ability_queue; }
    Fifo<SecretQueueElement>& GetSecretQueue() { return secret_queue; }
    Fifo<AttackQueueElement>& GetAttackQueue() { return attack_queue; }
    Fifo<CallbackQueueElement>& GetCallbackQueue() { return callback_queue; }

private:
    Fifo<AbilityQueueElement> ability_queue;
    Fifo<SecretQueueElement> secret_queue;
    Fifo<AttackQueueElement> attack_queue;
    Fifo<CallbackQueueElement> callback_queue;
    const Game* game_data;
    bool is_resolving = false;
    float resolve_delay = 0;  ///< Seconds.
    bool skip_delay;
};

}  // namespace Vyrmane

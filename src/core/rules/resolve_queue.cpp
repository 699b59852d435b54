/*
 * Stores decided work in four queues and later runs it one element at a time. Before each step the
 * queues are checked again in priority order, so an ability queued by an attack's callback runs
 * before the next attack. Such callbacks add to the loop already running, which picks their work
 * up. A delay, an open selector or an ended game halts the loop, and what is left waits in its
 * queue.
 */
#include "core/rules/resolve_queue.h"

#include "core/state/game.h"

namespace Vyrmane {
namespace {

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args... args) {
    // An element without a callback is still popped and simply has no effect, so it cannot stall
    // the loop.
    if (callback) {
        callback(args...);
    }
}

}  // namespace

void ResolveQueue::Update(float seconds) {
    // With no delay running this does nothing, so work held back by an open selector needs a
    // ResolveAll call of its own once the selector closes. A delay of 0.3 with ticks of 0.2 ends
    // on the second tick.
    if (resolve_delay > 0) {
        resolve_delay -= seconds;
        ResolveAll();
    }
}

void ResolveQueue::AddAbility(const AbilityData* ability, Card* caster, Card* triggerer,
                              AbilityQueueElement::Callback callback) {
    if (ability && caster) {
        ability_queue.Push({ability, caster, triggerer, std::move(callback)});
    }
}

void ResolveQueue::AddSecret(AbilityTrigger trigger, Card* secret, Card* triggerer,
                             SecretQueueElement::Callback callback) {
    if (secret && triggerer) {
        secret_queue.Push({trigger, secret, triggerer, std::move(callback)});
    }
}

void ResolveQueue::AddAttack(Card* attacker, Card* target, AttackQueueElement::Callback callback,
                             bool skip_cost) {
    if (attacker && target) {
        attack_queue.Push({attacker, target, nullptr, skip_cost, std::move(callback), nullptr});
    }
}

void ResolveQueue::AddAttack(Card* attacker, Player* target, AttackQueueElement::PlayerCallback callback,
                             bool skip_cost) {
    if (attacker && target) {
        attack_queue.Push({attacker, nullptr, target, skip_cost, nullptr, std::move(callback)});
    }
}

void ResolveQueue::AddCallback(std::function<void()> callback) {
    if (callback) {
        callback_queue.Push({std::move(callback)});
    }
}

void ResolveQueue::Resolve() {
    if (!ability_queue.IsEmpty()) {
        // The element is moved out before its callback runs, because the callback may push to this
        // queue or clear it.
        const AbilityQueueElement element = ability_queue.Pop();
        CallIfSet(element.callback, element.ability, element.caster, element.triggerer);
    } else if (!secret_queue.IsEmpty()) {
        const SecretQueueElement element = secret_queue.Pop();
        CallIfSet(element.callback, element.secret_trigger, element.secret, element.triggerer);
    } else if (!attack_queue.IsEmpty()) {
        const AttackQueueElement element = attack_queue.Pop();
        if (element.ptarget) {
            CallIfSet(element.pcallback, element.attacker, element.ptarget, element.skip_cost);
        } else {
            CallIfSet(element.callback, element.attacker, element.target, element.skip_cost);
        }
    } else if (!callback_queue.IsEmpty()) {
        // Called without a check, relying on AddCallback to turn empty functions away.
        callback_queue.Pop().callback();
    }
}

void ResolveQueue::ResolveAll() {
    if (is_resolving) {
        return;
    }
    is_resolving = true;
    while (CanResolve()) {
        Resolve();
    }
    is_resolving = false;
}

void ResolveQueue::ResolveAll(float delay_seconds) {
    // The delay is set first, so a positive one makes the loop below stop at once and leaves the
    // work to Update.
    SetDelay(delay_seconds);
    ResolveAll();
}

void ResolveQueue::SetDelay(float seconds) {
    if (!skip_delay) {
        // A request for 0.2 during a remaining 0.5 leaves 0.5.
        resolve_delay = std::max(resolve_delay, seconds);
    }
}

bool ResolveQueue::CanResolve() const {
    const bool has_work = !ability_queue.IsEmpty() || !secret_queue.IsEmpty() || !attack_queue.IsEmpty() ||
                          !callback_queue.IsEmpty();
    return has_work && resolve_delay <= 0 && !game_data->HasEnded() &&
           game_data->selector == SelectorType::None;
}

// When an element's callback calls this, the running loop ends at its next check unless more work
// has been queued by then.
void ResolveQueue::Clear() {
    ability_queue.Clear();
    secret_queue.Clear();
    attack_queue.Clear();
    callback_queue.Clear();
}

}  // namespace Vyrmane

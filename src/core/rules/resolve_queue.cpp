#include "core/rules/resolve_queue.h"

#include "core/state/game.h"

namespace Vyrmane {
namespace {

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args... args) {
    if (callback) {
        callback(args...);
    }
}

}  // namespace

void ResolveQueue::Update(float seconds) {
    if (resolve_delay_ > 0) {
        resolve_delay_ -= seconds;
        ResolveAll();
    }
}

void ResolveQueue::AddAbility(const AbilityData* ability, Card* caster, Card* triggerer,
                              AbilityQueueElement::Callback callback) {
    if (ability && caster) {
        ability_queue_.Push({ability, caster, triggerer, std::move(callback)});
    }
}

void ResolveQueue::AddSecret(AbilityTrigger trigger, Card* secret, Card* triggerer,
                             SecretQueueElement::Callback callback) {
    if (secret && triggerer) {
        secret_queue_.Push({trigger, secret, triggerer, std::move(callback)});
    }
}

void ResolveQueue::AddAttack(Card* attacker, Card* target, AttackQueueElement::Callback callback,
                             bool skip_cost) {
    if (attacker && target) {
        attack_queue_.Push({attacker, target, nullptr, skip_cost, std::move(callback), nullptr});
    }
}

void ResolveQueue::AddAttack(Card* attacker, Player* target, AttackQueueElement::PlayerCallback callback,
                             bool skip_cost) {
    if (attacker && target) {
        attack_queue_.Push({attacker, nullptr, target, skip_cost, nullptr, std::move(callback)});
    }
}

void ResolveQueue::AddCallback(std::function<void()> callback) {
    if (callback) {
        callback_queue_.Push({std::move(callback)});
    }
}

void ResolveQueue::Resolve() {
    if (!ability_queue_.IsEmpty()) {
        const AbilityQueueElement next = ability_queue_.Pop();
        CallIfSet(next.callback, next.ability, next.caster, next.triggerer);
    } else if (!secret_queue_.IsEmpty()) {
        const SecretQueueElement next = secret_queue_.Pop();
        CallIfSet(next.callback, next.secret_trigger, next.secret, next.triggerer);
    } else if (!attack_queue_.IsEmpty()) {
        const AttackQueueElement next = attack_queue_.Pop();
        if (next.ptarget) {
            CallIfSet(next.pcallback, next.attacker, next.ptarget, next.skip_cost);
        } else {
            CallIfSet(next.callback, next.attacker, next.target, next.skip_cost);
        }
    } else if (!callback_queue_.IsEmpty()) {
        callback_queue_.Pop().callback();
    }
}

void ResolveQueue::ResolveAll() {
    if (is_resolving_) {
        return;
    }
    is_resolving_ = true;
    while (CanResolve()) {
        Resolve();
    }
    is_resolving_ = false;
}

void ResolveQueue::ResolveAll(float delay_seconds) {
    SetDelay(delay_seconds);
    ResolveAll();
}

void ResolveQueue::SetDelay(float seconds) {
    if (!skip_delay_) {
        resolve_delay_ = std::max(resolve_delay_, seconds);
    }
}

bool ResolveQueue::CanResolve() const {
    const bool has_work = !ability_queue_.IsEmpty() || !secret_queue_.IsEmpty() || !attack_queue_.IsEmpty() ||
                          !callback_queue_.IsEmpty();
    return has_work && resolve_delay_ <= 0 && !game_data_->HasEnded() &&
           game_data_->selector == SelectorType::None;
}

void ResolveQueue::Clear() {
    ability_queue_.Clear();
    secret_queue_.Clear();
    attack_queue_.Clear();
    callback_queue_.Clear();
}

}  // namespace Vyrmane

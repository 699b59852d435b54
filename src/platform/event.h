#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace Vyrmane {

/// A multicast callback. A subscription names its owner and ends with it. During a raise, subscribers may be
/// added (they hear the next raise) or removed (they hear nothing more), and the event may be destroyed.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// `callback` is a member function of `owner` or any callable; it takes all of the arguments or none.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Add(owner, std::bind_front(callback, owner));
        } else if constexpr (std::is_invocable_v<Callback&, Args...>) {
            Subscribe(*owner, std::move(callback));
        } else {
            Subscribe(*owner, [callback = std::move(callback)](const Args&...) mutable { callback(); });
        }
    }

    /// Ends every subscription of `owner`.
    void Remove(const Tracked* owner) {
        if (!subscribers)
            return;
        const auto flag = owner->LifeFlag();
        for (const auto& subscriber : *subscribers) {
            if (subscriber->alive == flag)
                subscriber->alive = nullptr;
        }
    }

    void Clear() {
        if (!subscribers)
            return;
        for (const auto& subscriber : *subscribers)
            subscriber->alive = nullptr;
        subscribers = nullptr;
    }

    void Raise(Args... args) const {
        if (!subscribers)
            return;
        const auto snapshot = subscribers;
        for (const auto& subscriber : *snapshot) {
            if (subscriber->IsLive())
                subscriber->callback(args...);
        }
    }

private:
    struct Subscriber {
        std::shared_ptr<const bool> alive;
        std::function<void(Args...)> callback;

        bool IsLive() const { return alive && *alive; }
    };
    using List = std::vector<std::shared_ptr<Subscriber>>;

    // The list is replaced, never changed, so a raise in progress keeps a valid one.
    void Subscribe(const Tracked& owner, std::function<void(Args...)> callback) {
        auto next = std::make_shared<List>();
        if (subscribers) {
            for (const auto& subscriber : *subscribers) {
                if (subscriber->IsLive())
                    next->push_back(subscriber);
            }
        }
        next->push_back(std::make_shared<Subscriber>(Subscriber{owner.LifeFlag(), std::move(callback)}));
        subscribers = std::move(next);
    }

    std::shared_ptr<const List> subscribers;
};

/// An owner for subscriptions and routines that have no object to belong to: they end with its scope.
class Scope final : public Tracked {};

}  // namespace Vyrmane

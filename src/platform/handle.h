#pragma once

#include <concepts>
#include <memory>

namespace Vyrmane {

/// Base of whatever can own subscriptions and routines or be the target of a `Handle`. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Ends every routine that this object owns.
    void StopAllRoutines() const;

    /// True for as long as this object lives; the flag itself outlives it.
    std::shared_ptr<const bool> LifeFlag() const { return alive; }

protected:
    ~Tracked() { Expire(); }

    /// Ends this object's handles, subscriptions and routines now. Call it first in the destructor of a class
    /// whose routines hold guards that touch its members.
    void Expire();

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A pointer that becomes null when its target ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), alive(target ? target->LifeFlag() : nullptr) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Vyrmane

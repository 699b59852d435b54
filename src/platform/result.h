#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Vyrmane {

/// Why an operation failed; converts to any `Result`.
struct Failure {
    std::string error;
};

/// A value, or the reason why there is none.
template <class T = void>
struct [[nodiscard]] Result {
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.error)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }

    std::optional<T> value;
    std::string error;
};

template <>
struct [[nodiscard]] Result<void> {
    Result() = default;
    Result(Failure failure) : ok(false), error(std::move(failure.error)) {}

    explicit operator bool() const { return ok; }

    bool ok = true;
    std::string error;
};

}  // namespace Vyrmane

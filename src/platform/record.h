#pragma once

#include <string_view>
#include <type_traits>

/// Inside a class: names it and lists its stored fields, in order. JSON, wire and MS-NRBF code walk this
/// list.
///
///     struct UserCardData {
///         std::string tid;
///         int quantity = 0;
///         VYR_RECORD(UserCardData, tid, quantity)
///     };
///
/// A subclass lists its base's fields as well. A record whose stored names are not its members' names writes
/// the two members below by hand.
#define VYR_RECORD(Type, ...)                                                                  \
    static constexpr std::string_view kTypeName = #Type;                                       \
    template <class Self, class Visitor>                                                       \
    static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visitor) { \
        __VA_OPT__(VYR_EXPAND(VYR_VISIT(__VA_ARGS__)))                                         \
    }

/// Beside an enumeration that a record stores: gives it the name that MS-NRBF streams show.
#define VYR_ENUM_NAME(Enum)                         \
    constexpr std::string_view EnumTypeName(Enum) { \
        return #Enum;                               \
    }

// The preprocessor cannot recurse, but each rescan expands one more field: these allow 64.
#define VYR_EXPAND(...) VYR_EXPAND16(VYR_EXPAND16(VYR_EXPAND16(VYR_EXPAND16(__VA_ARGS__))))
#define VYR_EXPAND16(...) VYR_EXPAND4(VYR_EXPAND4(VYR_EXPAND4(VYR_EXPAND4(__VA_ARGS__))))
#define VYR_EXPAND4(...) VYR_EXPAND1(VYR_EXPAND1(VYR_EXPAND1(VYR_EXPAND1(__VA_ARGS__))))
#define VYR_EXPAND1(...) __VA_ARGS__
#define VYR_PARENS ()
#define VYR_VISIT_AGAIN() VYR_VISIT
#define VYR_VISIT(field, ...)                      \
    visitor(std::string_view(#field), self.field); \
    __VA_OPT__(VYR_VISIT_AGAIN VYR_PARENS(__VA_ARGS__))

namespace Vyrmane {

template <class T>
concept Record = requires { std::remove_cvref_t<T>::kTypeName; };

/// Calls `visitor(name, value)` for each stored field of `record`, in order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visitor) {
    std::remove_const_t<T>::VisitFields(record, visitor);
}

}  // namespace Vyrmane

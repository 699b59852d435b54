#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of enumerators, taken from the compiler so that no table can fall out of step with its
// enumeration.

namespace Vyrmane {
namespace EnumNames {

/// Enumerators from 0 up to this number, excluded, have names.
constexpr int kEnd = 100;

template <auto kValue>
constexpr auto NameOf() {
    // "... [kValue = Vyrmane::CardType::Hero]", or "... [kValue = (Vyrmane::CardType)7]" for a gap.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find_last_of(":)") + 1;
    return signature[start - 1] == ')' ? std::string_view()
                                       : signature.substr(start, signature.size() - start - 1);
}

template <class Enum>
constexpr auto kTable = []<int... kNumbers>(std::integer_sequence<int, kNumbers...>) {
    return std::array<std::string_view, kEnd>{NameOf<static_cast<Enum>(kNumbers)>()...};
}(std::make_integer_sequence<int, kEnd>());

}  // namespace EnumNames

/// Empty for a number that names no enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto number = static_cast<size_t>(value);
    return number < EnumNames::kEnd ? EnumNames::kTable<Enum>[number] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = EnumNames::kTable<Enum>;
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Enum>(found - names.begin());
}

}  // namespace Vyrmane

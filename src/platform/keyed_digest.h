#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Vyrmane {

using Digest = std::array<std::uint8_t, 32>;

/// HMAC-SHA-256 of `message` under `key`: what only a holder of the key can make, and anyone with it can
/// check.
Digest KeyedDigest(std::string_view key, std::string_view message);

/// Compares in a time that does not depend on where the texts differ, so that a guess learns nothing from it.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace Vyrmane

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vyrmane {

using Digest = std::array<std::uint8_t, 32>;

/// HMAC-SHA-256 of `message` under `key`: what only a holder of the key can make, and anyone with it can
/// check. Nothing when the library cannot compute it, as under a configuration that offers no SHA-256.
std::optional<Digest> KeyedDigest(std::string_view key, std::string_view message);

/// Whether `KeyedDigest` gives the published answer to a known question. A process that relies on it asks
/// once at start, rather than find out from its first wrong answer.
bool KeyedDigestWorks();

/// Compares in a time that does not depend on where the texts differ, so that a guess learns nothing from it.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace Vyrmane

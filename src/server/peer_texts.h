#pragma once

#include <string_view>

namespace Vyrmane::Server {

/// The longest name, id or address that a server keeps for a peer. What it keeps, it sends on to others, and
/// a message that grew too large would reach none of them.
inline constexpr size_t kMaxPeerTextBytes = 4096;

template <class... Texts>
bool AreShortEnough(const Texts&... texts) {
    return ((std::string_view(texts).size() <= kMaxPeerTextBytes) && ...);
}

}  // namespace Vyrmane::Server

/*
 * Writes a match to a stream and reads one back, repairing and checking the loaded state before it
 * is accepted.
 */
#include "core/state/game.h"
#include "platform/nrbf.h"

namespace Vyrmane {

Bytes Game::Encode() const {
    return Nrbf::Encode(*this);
}

Result<std::unique_ptr<Game>> Game::Decode(ByteView stream) {
    auto game = std::make_unique<Game>();
    if (Result<> decoded = Nrbf::Decode(stream, *game); !decoded) {
        return Failure{std::move(decoded.error)};
    }
    return game;
}

Result<> Game::AfterLoad() {
    // Definitions are resolved first, since the invariant check refuses a card without one, and
    // null abilities are dropped before that check.
    std::ranges::for_each(card_store.All(), &Card::ResolveDefinitions);
    std::ranges::for_each(players, &Player::ForgetUnknownTraits);
    std::erase(ability_played, nullptr);
    if (const std::string fault = FindBrokenInvariant(); !fault.empty()) {
        return Failure{"unsound match state: " + fault};
    }
    return {};
}

}  // namespace Vyrmane

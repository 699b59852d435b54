#pragma once

#include <cstdint>
#include <memory>

#include "core/content/enums.h"
#include "platform/handle.h"

namespace Vyrmane {
class Game;
class Player;
namespace Gameplay {
class GameLogic;
}
}  // namespace Vyrmane

namespace Vyrmane::AI {

/// A seat that the match plays itself. It reads the live game and acts only through the match's rules engine,
/// which must outlive it. Main thread only; its routines end with it, so it may be destroyed between frames.
///
/// A new player takes its seed from `GameTool::GetRandom()`, so seeding that also makes the AI repeatable.
class AIPlayer : public Tracked {
public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;

    /// Null for an unknown type. The level is clamped; the random player has no use for it.
    static std::unique_ptr<AIPlayer> Create(AIType type, Gameplay::GameLogic& gameplay, int player_id,
                                            int level);
    virtual ~AIPlayer() = default;

    /// Call it every frame, after the rules engine's own `Update`.
    virtual void Update() {}
    /// Makes every later decision a function of the game and `seed`.
    virtual void Seed(std::uint64_t /*seed*/) {}

    /// The game is waiting for this seat, and the engine is idle.
    bool CanPlay() const;
    int GetPlayerId() const { return player_id; }

protected:
    AIPlayer(Gameplay::GameLogic& gameplay, int player_id) : gameplay(gameplay), player_id(player_id) {}

    void FinishTurn();
    Game& GetGame() const;
    /// Never null while `CanPlay` holds.
    Player* GetSeat() const;

    Gameplay::GameLogic& gameplay;
    const int player_id;
};

}  // namespace Vyrmane::AI

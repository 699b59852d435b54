#pragma once

#include <string>

#include "display/view.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane {
class Card;
class Game;
}  // namespace Vyrmane

namespace Vyrmane::Client {

/// Keeps one view for each card on the board, and plays the end of the match.
class GameBoard : public View, public Single<GameBoard> {
public:
    /// The board's rotation in degrees, each from 0 to 360.
    Vec3 GetAngles() const;
    /// The direction in which the opponent's cards leave for the hand.
    Vec2 GetUp() const;

    /// The pointer on the board plane, in world units.
    static Vec2 RaycastMouseBoard();

    /// Starts the end-of-match sequence, once.
    void EndGame();

    Event<Card*> onCardSpawned;
    Event<Card*> onCardKilled;  ///< Null for a card that the state no longer holds.

protected:
    void Awake() override;
    void Update() override;

private:
    void SpawnNewCards(const Game& game);
    void KillLostCards(const Game& game);
    Task<> PlayEnding(int winner_id);

    std::string card_prefab;
    Widget* card_area = nullptr;
    bool game_ended = false;
};

}  // namespace Vyrmane::Client

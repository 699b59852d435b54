#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/board/board_card.h"
#include "client/game_client.h"
#include "support/screens/test_screens.h"

namespace Vyrmane::Testing {

/// A solo match in the real battle scene, whose state a test arranges on the server's side. Cards are named
/// by uid, because the client's state is replaced at every refresh.
class TestBattle : public TestScreens {
public:
    TestBattle();
    ~TestBattle();

    /// Loads the scene and runs to the first main phase of a match against the random AI.
    void StartMatch(const std::string& scene = "Game");
    /// Runs a scene that is loading to its first main phase.
    void AwaitMatch();
    /// The viewer's turn, with no cards but heroes and deck, 10 mana each and an opponent who does nothing.
    void StartEmpty(const std::string& scene = "Game");
    /// Twelve board cards with equipment and statuses, ten cards in each hand and five in each bar.
    void FillBoard();

    Game& ServerState();
    Player& Seat(int id) { return *ServerState().GetPlayer(id); }
    Card& ServerCard(std::string_view uid) { return *ServerState().GetCard(uid); }

    // These create a card on the server, without cost or triggers, and give its uid. `Sync` shows it.
    std::string Put(std::string_view card_id, int seat = 0, CardList Player::*pile = &Player::cards_hand);
    std::string PutOnBoard(std::string_view card_id, Slot slot);
    /// Sends the server's state and lets the views come to rest.
    void Sync();
    /// Runs until the server has resolved everything.
    void Settle();
    /// As `Advance`, in few long frames.
    void Skip(double seconds);

    /// The view of a card in the hand, in a character bar or on the board.
    static Widget& ViewOf(std::string_view uid);
    static Widget* FindViewOf(std::string_view uid);
    /// The screen point of a slot or a player's zone.
    static Vec2 PointOf(Slot slot);
    void DragTo(std::string_view uid, Slot slot) { Drag(ViewOf(uid), PointOf(slot)); }
    /// Presses a card and moves the pointer, without letting go.
    void Hold(std::string_view uid, Vec2 to_screen);

    /// With VYRMANE_SHOTS=<folder>, saves the window as <folder>/<name>_<width>.png at a small and at a wide
    /// screen's size, and goes back to the usual one. `again` puts the pointer where it belongs at each size.
    void Shot(const std::string& name, const std::function<void()>& again = {});
};

}  // namespace Vyrmane::Testing

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/content/enums.h"
#include "platform/handle.h"
#include "platform/random.h"
#include "support/backend/stub_backend.h"
#include "support/screens/test_screens.h"

namespace Vyrmane::Server {
class ServerManagerLocal;
}

namespace Vyrmane::Testing {

/// Someone who works the whole game at random, on a bad day for the backend. A seed repeats a visit, and each
/// move is printed before it is made. Whatever is wrong with the game throws.
class RandomUser : public Tracked {
public:
    RandomUser(std::uint64_t seed, AuthenticatorType accounts);

    /// Starts the game in that scene, signed in unless it is the login.
    void Enter(const std::string& scene);
    /// Taps its way to where the visit is to begin.
    void Follow(std::string_view path);

    /// Makes one move, and then checks the display, the match and the saved files.
    void Move();

    /// Proves that this is no dead end: with the backend well again, the ways out lead to a usable hub.
    void ReturnToHub();

private:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "open-sesame";

    struct Target {
        std::string name;
        Vec2 point{0};
        bool is_field = false;
    };

    // The visit and its checks.
    void Boot();
    void FillBackend();
    void OnFrameEnd();
    void Check();
    void TakeWayOut();
    void Note(std::string_view move) const;
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }

    // Input.
    Vec2 AnyPoint();
    Target PickTarget();
    void Tap();
    void TapAnywhere();
    void TapTwoInOneFrame();
    void Drag();
    void DragFrom(Vec2 from, Vec2 to);
    void TouchWithTwoFingers();
    void Hover();
    void TurnWheel();
    void PressKey();
    void Type();

    // What happens to the player.
    void Wait();
    void JumpClock();
    void Resize();
    void Draw();
    void Relaunch();
    void UpsetBackend();
    void HealBackend();

    // Matches, which blind input would seldom move on.
    void MakeLegalMove();
    void DealAnyCard();

    Random random;
    const AuthenticatorType accounts;
    std::optional<StubBackend> backend;  // outlives the game's requests
    bool backend_stalls = false;
    std::map<std::string, int> times_picked;
    Handle<Server::ServerManagerLocal> seeded_host;
    int moves = 0;
    TestScreens game;
};

}  // namespace Vyrmane::Testing

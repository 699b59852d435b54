// Time, the window and the backend.

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/http_client.h"
#include "random_user.h"

namespace Vyrmane::Testing {
namespace {

// Being listed twice, "/" comes up in 2 of 11 picks.
constexpr std::array kPaths{"/",
                            "/",
                            "/auth",
                            "/users",
                            "/users/alice",
                            "/users/deck",
                            "/users/packs",
                            "/users/cards",
                            "/users/friends",
                            "/mail",
                            "/purchase"};

// These go from no JSON at all, through valid JSON of the wrong shape and an object that is cut
// short, to well-formed records with unknown ids, negative quantities and numbers at the 32-bit
// limit. All are sent with status 200, so only the body gives them away.
constexpr std::array kGarbledBodies{
    "",
    "<html>portal</html>",
    "{}",
    "[]",
    "null",
    "[null, {}, 7]",
    R"({"id": 7, "cards": "x", "coins": 1e99)",
    R"([{"tid": "nobody", "variant": "none", "quantity": -3, "username": "", "elo": 2147483647, "matches": 1}])",
    R"({"id": "x", "username": "alice", "coins": 2147483647, "xp": 2147483647, "avatar": "none",
        "cards": [{"tid": "nezha", "variant": "", "quantity": 2147483647}, {"tid": "nobody", "quantity": -1}],
        "packs": [{"tid": "nothing", "quantity": 2}], "decks": [{"tid": "", "cards": [{"tid": "nobody"}]}]})",
};

}  // namespace

void RandomUser::Wait() {
    const int frames = random.Range(1, 8);
    Note(fmt::format("wait {} long frames", frames));
    for (int frame = 0; frame < frames; ++frame)
        App::Get().Step(Clock::kMaxDeltaSeconds);
}

void RandomUser::JumpClock() {
    // The longest jump is a little over two days, and the game takes it in a single step.
    constexpr std::array kSeconds{0, 5, 90, 4000, 200'000};
    const int seconds = random.Pick(kSeconds);
    Note(fmt::format("sleep for {} s", seconds));
    // The backend's clock moves first and by the same amount, so the step that follows finds both
    // sides agreed on the time.
    if (backend)
        backend->AdvanceTime(seconds);
    App::Get().Step(seconds);
}

void RandomUser::Resize() {
    // The sides are drawn independently, so tall windows such as 480x899 occur as well as wide
    // ones.
    const int width = random.Range(480, 1400);
    const int height = random.Range(270, 900);
    Note(fmt::format("resize to {}x{}", width, height));
    game.Resize(width, height);
}

/// A window without a display is drawn only when it is looked at.
void RandomUser::Draw() {
    Note("draw");
    game.ColorAt({1, 1});
}

void RandomUser::UpsetBackend() {
    if (!backend)
        return Tap();
    // Old faults are cleared first, so that at most one is in force at a time.
    HealBackend();
    const std::string path = random.Pick(kPaths);
    // The chances are nested: 1/6 for a stall, 5/6 * 1/10 = 1/12 for lost tokens, and 3/8 each for
    // a refusal and a garbled answer.
    if (OneIn(6)) {
        Note("the backend stalls");
        backend->Stall("/");
        backend_stalls = true;
    } else if (OneIn(10)) {
        Note("the backend forgets its tokens");
        backend->RevokeTokens();
    } else if (OneIn(2)) {
        constexpr std::array kStatuses{400, 401, 404, 500};
        Note("the backend refuses " + path);
        backend->Fail(path, random.Pick(kStatuses), "<b>服务器繁忙</b> {}");
    } else {
        const char* body = random.Pick(kGarbledBodies);
        Note(fmt::format("the backend answers {} with {:.30}", path, body));
        backend->Answer(path, 200, body);
    }
}

void RandomUser::HealBackend() {
    if (!backend)
        return;
    Note("the backend is well");
    // Faults go before the wait, since a request held by a stall could otherwise keep it from
    // ending.
    backend->ClearFaults();
    backend_stalls = false;
    HttpTransfer::WaitForAll();
}

}  // namespace Vyrmane::Testing

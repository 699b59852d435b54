// Runs the tests' stand-in for the web backend, to try the game with web accounts by hand.

#include "support/backend/stub_backend.h"

#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/app.h"

namespace {

using namespace Vyrmane::Testing;

constexpr const char* kPasswordVariable = "VYRMANE_STUB_PASSWORD";

// The account has to exist before it can be edited by name, so it is added first. Every figure
// follows from the two counts: alice's 12 victories and 5 defeats give 17 matches and a rating 7
// steps above where a new account starts, while bob's 7 and 9 put him 2 steps below it.
void AddPlayer(StubBackend& backend, const std::string& name, const std::string& password, int victories,
               int defeats) {
    backend.AddUser(name, password);
    backend.EditUser(name, [&](StubUser& user) {
        user.victories = victories;
        user.defeats = defeats;
        user.matches = victories + defeats;
        // Added to the rating the new account already has, while the fields around it are
        // overwritten.
        user.elo += (victories - defeats) * StubBackend::kEloStep;
        user.xp = victories * StubBackend::kWinXp + defeats * StubBackend::kLossXp;
    });
    backend.AddMail(name, {.title = "欢迎来到牌局",
                           .content = "一点薄礼，助你组出第一套得意的卡组。",
                           .attachment = {.coins = 500, .xp = 100, .packs = backend.GetCatalogue("packs")}});
    backend.AddMail(name, {.title = "新赛季开启", .content = "排位赛已经开放，祝你旗开得胜。"});
}

// The players come first, because the friendship and the request name accounts that must already
// be there. Alice ends up with one friend, bob, and one open request, from carol.
void AddSamples(StubBackend& backend, const std::string& password) {
    AddPlayer(backend, "alice", password, 12, 5);
    AddPlayer(backend, "bob", password, 7, 9);
    AddPlayer(backend, "carol", password, 20, 4);
    backend.MakeFriends("alice", "bob");
    backend.EditUser("alice", [](StubUser& user) { user.friend_requests = {"carol"}; });
    backend.AddUser("server", password, StubBackend::kServer);
    backend.AddUser("admin", password, StubBackend::kAdmin);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string content = Vyrmane::AssetPath("content");
    CLI::App flags("An in-memory stand-in for Vyrmane's web backend, on this machine only.");
    flags.add_option("--port", port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    flags.add_option("--content", content, "Content folder to fill the catalogue from; \"\" for none");
    flags.footer(
        fmt::format("The sample accounts' password is {}, or else made up and shown.", kPasswordVariable));
    // Returns from main at once for --help or a bad flag, so neither changes the signal mask nor
    // opens the port.
    CLI11_PARSE(flags, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    try {
        const char* chosen = std::getenv(kPasswordVariable);
        // The made-up password is one 32-bit random number as eight hexadecimal digits, padded
        // with zeros: 48879 would become 0000beef.
        const std::string password = chosen ? chosen : fmt::format("{:08x}", std::random_device()());
        StubBackend backend(content, port);
        AddSamples(backend, password);
        fmt::print(
            "Listening on {}; nothing is kept after Ctrl+C.\n"
            "Start the game:  vyrmane --accounts api --api-url {}\n"
            "Accounts:        alice, bob, carol (players), server (records matches), admin\n"
            "Password:        {}\n",
            backend.Url(), backend.Address(), chosen ? fmt::format("as in {}", kPasswordVariable) : password);
        // Output to a pipe or a file is buffered, and the wait below may last for hours, so the
        // address would otherwise stay unseen.
        std::fflush(stdout);
        int received = 0;
        // Takes a blocked signal instead of letting it kill the process, so the block ends
        // normally and the backend is destroyed on the way out.
        sigwait(&stop_signals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

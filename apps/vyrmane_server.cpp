// The dedicated match server and the matchmaker.

#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pthread.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "core/content/data_loader.h"
#include "net/vyr_network.h"
#include "network_flags.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/keyed_digest.h"
#include "platform/log.h"
#include "server/server_manager.h"
#include "server/server_matchmaker.h"

namespace Vyrmane {
namespace {

constexpr const char* kUserVariable = "VYRMANE_SERVER_USER";
constexpr const char* kPasswordVariable = "VYRMANE_SERVER_PASSWORD";

struct Flags {
    // Not the game's own folder, where the server's sign-in would replace the player's.
    std::string data_dir = Files::Join(App::UsualDataDir(), "server");
    std::string role = "both";
    std::vector<std::string> game_servers;
    NetworkFlags network;
};

// Makes an unset variable and an empty one look the same, so callers only have to test for an
// empty string.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The frame loop ends on SIGINT and SIGTERM with 0, but only once it runs. Until then a request to stop
/// waits, rather than killing the process halfway through its start with the signal's default.
sigset_t HoldStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Threads started later inherit this mask, so it has to be set before anything that may start
    // one.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

/// What lets the match server know the matchmaker's players: given when the two run apart, made up when this
/// process forms its matches and serves them too. A secret made up here is known nowhere else.
std::optional<Server::SeatTickets> ReadTickets(const Flags& flags) {
    const char* variable = Server::SeatTickets::kSecretVariable;
    std::string secret = FromEnvironment(variable);
    // Only a secret that was given but is too short is refused here. An empty one goes on to the
    // cases below, which depend on the role.
    if (!secret.empty() && secret.size() < Server::SeatTickets::kMinSecretBytes) {
        fmt::print(stderr, "{} must be at least {} bytes long.\n", variable,
                   Server::SeatTickets::kMinSecretBytes);
        return std::nullopt;
    }
    // The order of the cases decides. Role both without a --game-server makes its own secret, and
    // match gets the first warning. What remains is the matchmaker, or both with a --game-server:
    // these send players to another process, which could not know a secret made up here, so they
    // get the second warning.
    if (secret.empty() && flags.role == "both" && flags.game_servers.empty())
        secret = Server::SeatTickets::MakeSecret();
    else if (secret.empty() && flags.role == "match")
        Log::Warning("{} is not set: a matched player's seat goes to whoever asks for it first", variable);
    else if (secret.empty())
        Log::Warning("{} is not set: no match server can tell the players of these matches from others",
                     variable);
    // Tried at the start, so that a server with a secret stops here with a clear message instead
    // of failing at its first ticket. Without a secret the digest is not tested.
    if (!secret.empty() && !KeyedDigestWorks()) {
        fmt::print(stderr,
                   "HMAC-SHA-256, which {} needs, gives no right answer with this OpenSSL configuration "
                   "(OPENSSL_CONF).\n",
                   variable);
        return std::nullopt;
    }
    // The secret may still be empty here, after a warning. An empty optional, by contrast, means
    // that the server must not start.
    return Server::SeatTickets(std::move(secret));
}

// Starts in a fixed order: signals are held before the app exists, flags are applied before the
// settings are read, and the parts for the chosen role are in place before the port opens and
// players can arrive.
int Serve(const Flags& flags) {
    const sigset_t stops = HoldStopSignals();
    App app({.data_dir = flags.data_dir});
    flags.network.Apply();
    DataLoader::LoadData();
    const std::optional<Server::SeatTickets> tickets = ReadTickets(flags);
    if (!tickets)
        return EXIT_FAILURE;

    SceneObject& server = SceneObject::Create("Server");
    auto& api = server.Add<ApiClient>(/*is_server=*/true);
    // The held flag is true only for the first call, so the signals are unblocked once, in the
    // first frame. A Ctrl+C pressed during the start stays pending and is delivered at that
    // moment, when the loop is there to answer it.
    app.onFrameBegin.Add(&api, [stops, held = true]() mutable {
        if (std::exchange(held, false))
            pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
    });
    if (flags.role != "matchmaker") {
        const std::string user = FromEnvironment(kUserVariable);
        const std::string password = FromEnvironment(kPasswordVariable);
        // Checked only when this process serves matches, as a pure matchmaker never reads these
        // two variables. With local accounts both may be missing, and the name falls back to
        // Server.
        if (Authenticator::IsApi() && (user.empty() || password.empty())) {
            fmt::print(stderr, "Web accounts need the server's own account in {} and {}.\n", kUserVariable,
                       kPasswordVariable);
            return EXIT_FAILURE;
        }
        server.Add<Server::ServerManager>(user.empty() ? "Server" : user, password, *tickets);
    }
    // With role both this joins the match server on the same object. Both get the same tickets, so
    // what the one makes out for a player the other can check.
    if (flags.role != "match")
        server.Add<Server::ServerMatchmaker>(flags.game_servers, *tickets);

    VyrNetwork::Get().StartServer(NetworkData::Get().port);
    // A port that could not be opened shows up as an inactive network, and the process then ends
    // with a failure code instead of running a loop that nobody can reach.
    return VyrNetwork::Get().IsActive() ? app.Run() : EXIT_FAILURE;
}

}  // namespace
}  // namespace Vyrmane

int main(int argc, char** argv) {
    using namespace Vyrmane;
    Flags flags;
    CLI::App cli("Vyrmane's match server and matchmaker.");
    cli.set_version_flag("--version", std::string(App::GetVersion()));
    flags.network.Describe(cli);
    cli.add_option("--role", flags.role, "What this process does")
        ->check(CLI::IsMember({"both", "match", "matchmaker"}))
        ->capture_default_str();
    cli.add_option(
        "--game-server", flags.game_servers,
        "A host that the matchmaker sends matches to; may be repeated. Without any, players stay here");
    cli.add_option("--data-dir", flags.data_dir, "The server's own folder");
    cli.footer(fmt::format(
        "With --accounts api, the server signs in as {0} with {1}.\n"
        "Run apart, the matchmaker and the match servers need the same secret in {2}, without which anyone\n"
        "may take the seat of a matched player. Anyone who guesses it can make any player's ticket, so it "
        "must\n"
        "be random and at least {3} bytes long: make one with `openssl rand -hex 32`. A match server seats\n"
        "nobody on a ticket that its secret did not make, and says so. --role both makes up a secret of its\n"
        "own, unless it sends its matches to a --game-server. A server with a secret does not start where\n"
        "OpenSSL cannot compute HMAC-SHA-256.",
        kUserVariable, kPasswordVariable, Server::SeatTickets::kSecretVariable,
        Server::SeatTickets::kMinSecretBytes));
    // Leaves main for --help, --version or a bad flag, before Serve touches signals, files or the
    // network.
    CLI11_PARSE(cli, argc, argv);
    return Serve(flags);
}

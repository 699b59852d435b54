// The dedicated server's frame, with real connections from a second process.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/content/data_loader.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "server/game_server.h"
#include "server/server_manager.h"
#include "server/server_matchmaker.h"
#include "support/match/raw_client.h"
#include "support/match/scripted_player.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

using Steady = std::chrono::steady_clock;

// Each match is due one action in this time. With 100 matches that is 50 actions a second, spread
// evenly instead of arriving as one burst.
constexpr double kActionSeconds = 2;
constexpr int kMeasuredFrames = 2000;
constexpr double kSetUpLimitSeconds = 120;
// The spacing from one frame's start to the next. A frame that overruns it is followed by the next
// at once.
constexpr auto kFrame = std::chrono::milliseconds(5);

std::string MatchUid(int match) {
    return fmt::format("match{}", match);
}

void LoadShippedContent() {
    Log::SetConsoleEnabled(false);
    DataLoader::Unload();
    DataLoader::LoadData();
}

/// Fills the matches, then has each act at its own moment of every period, until it is killed.
int RunPlayers(std::uint16_t port, int matches) {
    // A process may raise its soft limit on open files up to the hard one. 1000 matches put 2000
    // clients into this single process.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    TestApp app;
    LoadShippedContent();
    constexpr int kBatch = 50;
    std::vector<std::unique_ptr<RawClient>> players;
    // Clients are made 50 at a time, and the next batch waits until the whole last one has
    // connected and joined. Players 2m and 2m + 1 share match m, which the acting loop below
    // relies on.
    for (int joined = 0; joined < 2 * matches;) {
        for (int i = 0; i < kBatch; ++i)
            players.push_back(std::make_unique<RawClient>(port, fmt::format("player{}", players.size())));
        for (; joined < std::ssize(players); ++joined) {
            if (!app.PollUntil([&] { return players[joined]->IsConnected(); }))
                return 1;
            players[joined]->Join(MatchUid(joined / 2));
            players[joined]->GetReady();
        }
    }

    Random random(1);
    const double start = Clock::RealTime();
    long acted = 0;
    app.PollUntil(
        [&] {
            // Runs as many actions as the elapsed time calls for, catching up after a slow poll.
            // With 100 matches, after 0.5 seconds 25 are due, so matches 0 to 24 have had their
            // moment. A match that cannot act still uses up its moment and waits for the next
            // period.
            for (; static_cast<double>(acted) < (Clock::RealTime() - start) / kActionSeconds * matches;
                 ++acted) {
                RawClient& first = *players[2 * (acted % matches)];
                const Game* game = first.GetState();
                if (!game || game->state != GameState::Play || !first.seat)
                    continue;
                RawClient& second = *players[2 * (acted % matches) + 1];
                (game->IsPlayerTurn(game->GetPlayer(*first.seat)) ? first : second)
                    .Play(ChooseEagerAction(*game, random));
            }
            return false;
        },
        kSetUpLimitSeconds);
    return 0;
}

double ResidentMegabytes() {
    // The kernel gives this field in kB. `stod` skips the blanks after the six characters of the
    // label and stops at the unit, so 204800 kB gives 200.
    const std::string status = Files::Read("/proc/self/status").value.value_or("");
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

/// With no matches, `cpu_percent` is the cost of an idle server.
void ServerFrame(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    const std::uint16_t port = FreeUdpPort();
    // The port is picked first because both processes need the same one: the child connects to it
    // and the parent listens on it.
    const ChildProcess players([&] { return matches > 0 ? RunPlayers(port, matches) : 0; });

    const TempDir folder;
    App app({.data_dir = folder.Path()});
    LoadShippedContent();
    NetworkData::Get().port = port;
    SceneObject& object = SceneObject::Create("Server");
    const auto& server = object.Add<Server::ServerManager>("server", "");
    object.Add<Server::ServerMatchmaker>();

    auto last = Steady::now();
    // Returns only the time spent in `Step`, without the sleep, while `Step` itself is told the
    // time between frame starts. A frame with 2 ms of work returns 0.002 and the next one advances
    // by about 0.005.
    const auto run_frame = [&] {
        std::this_thread::sleep_until(last + kFrame);
        const auto start = Steady::now();
        app.Step(std::chrono::duration<double>(start - std::exchange(last, start)).count());
        return std::chrono::duration<double>(Steady::now() - start).count();
    };
    // The server only progresses inside `run_frame`, so the wait has to run frames. The time limit
    // covers all the matches together.
    for (int match = 0; match < matches; ++match) {
        while (!server.GetGame(MatchUid(match)) || !server.GetGame(MatchUid(match))->HasGameStarted()) {
            run_frame();
            if (Clock::RealTime() > kSetUpLimitSeconds)
                return state.SkipWithError("the matches did not start");
        }
    }
    // One whole action period passes unmeasured, so that each match has had its moment before the
    // figures are taken.
    for (const double settled = Clock::RealTime() + kActionSeconds; Clock::RealTime() < settled;)
        run_frame();

    std::vector<double> frames;
    const double started_at = Clock::RealTime();
    // `std::clock` counts this process alone, so the players' work stays out of `cpu_percent`.
    const std::clock_t cpu_before = std::clock();
    for (auto _ : state)
        state.SetIterationTime(frames.emplace_back(run_frame()));

    std::ranges::sort(frames);
    // For 2000 sorted frames this is index 1980, the fastest of the 20 slowest.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
    state.counters["cpu_percent"] = 100.0 * static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC /
                                    (Clock::RealTime() - started_at);
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["connections"] = VyrNetwork::Get().CountClients();
}

BENCHMARK(ServerFrame)
    ->Name("Server/Frame")
    ->Arg(0)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vyrmane::Testing

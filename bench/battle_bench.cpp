#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include "core/content/gameplay_data.h"
#include "support/battle/test_battle.h"
#include "support/match/scripted_player.h"

namespace Vyrmane {
namespace {

using Testing::TestBattle;
using Stopwatch = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times one frame's `Update` and `LateUpdate` steps, from the first behaviour's to its own: on the clock,
/// and in the main thread's own processor time, which leaves out the time that a busy machine gives to
/// others.
class FrameTimer : public Behaviour {
public:
    double seconds = 0;
    double thread_seconds = 0;

private:
    void Awake() override {
        App::Get().onFrameBegin.Add(this, [this] {
            begun = Stopwatch::now();
            thread_begun = ThreadSeconds();
        });
    }
    void LateUpdate() override {
        seconds = std::chrono::duration<double>(Stopwatch::now() - begun).count();
        thread_seconds = ThreadSeconds() - thread_begun;
    }

    Stopwatch::time_point begun;
    double thread_begun = 0;
};

/// Every behaviour's steps on a full table, while a spell is being aimed. Target: 1 ms.
void Frame(benchmark::State& state) {
    TestBattle battle;
    battle.StartEmpty();
    battle.FillBoard();
    battle.Skip(6);
    battle.Hold(battle.Seat(0).cards_hand.front()->uid, battle.PointOf({1, 2, 1}));
    const auto& timer = SceneObject::Create("FrameTimer").Add<FrameTimer>();
    std::vector<double> frames;
    std::vector<double> thread_frames;
    for (auto _ : state) {
        battle.ServerState().turn_timer = GameplayData::Get().turn_duration;
        App::Get().Step(1.0 / 120);
        state.SetIterationTime(timer.seconds);
        frames.push_back(timer.seconds);
        thread_frames.push_back(timer.thread_seconds);
    }
    // The target holds for every frame, so the slow ones are reported too.
    constexpr double kMilliseconds = 1000;
    for (auto [name, times] : {std::pair{"", &frames}, {"thread_", &thread_frames}}) {
        std::ranges::sort(*times);
        state.counters[fmt::format("{}p99_ms", name)] = (*times)[times->size() * 99 / 100] * kMilliseconds;
        state.counters[fmt::format("{}max_ms", name)] = times->back() * kMilliseconds;
    }
}
BENCHMARK(Frame)->Name("Battle/Frame")->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The heap after each of 20 matches in a row; the first ones fill the caches of pictures and templates.
void Memory(benchmark::State& state) {
    constexpr int kMatches = 20;
    TestBattle battle;
    for (auto _ : state) {
        for (int match = 1; match <= kMatches; ++match) {
            battle.StartMatch();
            SceneObject::Create("Player").Add<Testing::ScriptedPlayer>(0.5F, match);
            while (!Client::GameClient::Get()->HasEnded())
                App::Get().Step(0.3);
            battle.Skip(4);
            Client::GameClient::Get()->Disconnect();
            battle.Load("Menu");
            if (match % 5 == 0)
                state.counters[fmt::format("MiB_after_{:02}", match)] =
                    static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        }
    }
}
BENCHMARK(Memory)->Name("Battle/Memory")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vyrmane

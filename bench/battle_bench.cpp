#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "core/content/gameplay_data.h"
#include "support/battle/test_battle.h"
#include "support/match/scripted_player.h"

namespace Vyrmane {
namespace {

using Testing::TestBattle;
using Stopwatch = std::chrono::steady_clock;

/// Times one frame's `Update` and `LateUpdate` steps, from the first behaviour's to its own.
class FrameTimer : public Behaviour {
public:
    double seconds = 0;

private:
    void Awake() override {
        App::Get().onFrameBegin.Add(this, [this] { begun = Stopwatch::now(); });
    }
    void LateUpdate() override { seconds = std::chrono::duration<double>(Stopwatch::now() - begun).count(); }

    Stopwatch::time_point begun;
};

/// Every behaviour's steps on a full table, while a spell is being aimed. Target: 1 ms.
void Frame(benchmark::State& state) {
    TestBattle battle;
    battle.StartEmpty();
    battle.FillBoard();
    battle.Skip(6);
    battle.Hold(battle.Seat(0).cards_hand.front()->uid, battle.PointOf({1, 2, 1}));
    const auto& timer = SceneObject::Create("FrameTimer").Add<FrameTimer>();
    for (auto _ : state) {
        battle.ServerState().turn_timer = GameplayData::Get().turn_duration;
        App::Get().Step(1.0 / 120);
        state.SetIterationTime(timer.seconds);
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

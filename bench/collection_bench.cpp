/*
 * Measures how long the collection screen needs to show new results after the search text changes.
 * The catalogue is first filled up to a fixed size, then a local account signs in and opens the
 * collection tab. Each iteration sets the next text from a short list and runs one frame, and the
 * slowest one is reported beside the benchmark's own average.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "accounts/authenticator.h"
#include "core/content/card_data.h"
#include "core/content/network_data.h"
#include "menu/collection/collection_panel.h"
#include "net/vyr_network.h"
#include "support/screens/test_screens.h"

namespace Vyrmane {
namespace {

constexpr size_t kCharacters = 500;

/// Fills the catalogue with numbered copies of the shipped characters.
void GrowCatalogue() {
    const auto shipped = CardData::GetAllDeckbuilding();
    // Starts at the number of shipped cards, which must not be 0. With 120 of them, the first copy
    // is number 120 and repeats card 0, and the last is number 499. With 500 or more, nothing is
    // added.
    for (size_t i = shipped.size(); i < kCharacters; ++i) {
        auto copy = std::make_shared<CardData>(*shipped[i % shipped.size()]);
        copy->id += std::to_string(i);
        copy->title = std::to_string(i) + copy->title;
        Catalogue<CardData>::Add(copy);
    }
}

/// The frame after a change of the search text, with every card owned. Target: 50 ms.
void Refresh(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    Testing::TestScreens game;
    GrowCatalogue();
    // Set before the network is first used, so that the sign-in below stays local.
    NetworkData::Get().auth_type = AuthenticatorType::LocalSave;
    VyrNetwork::Get();
    game.Await(Authenticator::Get()->Login("collector"));
    game.Load("Menu");
    game.Advance(2);
    game.Tap("tab_collection");
    auto& search = game.Get<InputField>("CollectionPanel/search");

    const std::vector<std::string> texts = {"a", "an", "ang", "", "登", "登场", "", "1", "12", ""};
    size_t next = 0;
    double worst_ms = 0;
    for (auto _ : state) {
        const auto begun = Stopwatch::now();
        // The ten texts repeat, so 200 iterations go through the list 20 times.
        search.SetText(texts[next++ % texts.size()]);
        game.Step();
        worst_ms =
            std::max(worst_ms, std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count());
    }
    state.counters["worst_ms"] = worst_ms;
    state.counters["cards"] = static_cast<double>(UI::CollectionPanel::Get()->GetShownCards().size());
}
BENCHMARK(Refresh)->Name("Collection/Refresh")->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vyrmane

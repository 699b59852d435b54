// Seeded random input over every scene. To repeat a failure, or to search for longer, name the seeds:
//
//     VYRMANE_SEEDS=7 e2e_tests --gtest_filter='*RandomInput*/WebHub'
//     VYRMANE_SEEDS=1-500 e2e_tests --gtest_filter='*RandomInput*'

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "random_user.h"

namespace Vyrmane::Testing {
namespace {

constexpr auto kLocal = AuthenticatorType::LocalSave;
constexpr auto kWeb = AuthenticatorType::Api;

/// Each round begins with `first_taps` and ends back at the hub; a tool scene has one round and no way there.
struct Visit {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    AuthenticatorType accounts;
    const char* scene;
    int rounds;
    // Counted for each round: WebHub makes 4 times 40, or 160 moves.
    int moves;
    std::vector<const char*> first_taps = {};
};

// No rounds stands for a tool scene: Pay still runs its moves once, but skips the return to the
// hub.
constexpr int kToolScene = 0;

const Visit kVisits[] = {
    {"LocalLogin", kLocal, "LoginMenu", 1, 40},
    {"WebLogin", kWeb, "LoginMenu", 1, 150},
    {"LocalHub", kLocal, "Menu", 4, 40},
    {"WebHub", kWeb, "Menu", 4, 40},
    {"WebProfile", kWeb, "Menu", 3, 40, {"hub_avatar"}},
    {"WebFriends", kWeb, "Menu", 3, 30, {"hub_friends"}},
    {"WebMail", kWeb, "Menu", 3, 25, {"tab_mail"}},
    {"WebCoinShop", kWeb, "Menu", 3, 20, {"hub_buy_coins"}},
    {"LocalCollection", kLocal, "Menu", 2, 70, {"tab_collection"}},
    {"WebCollection", kWeb, "Menu", 2, 70, {"tab_collection"}},
    {"LocalPacks", kLocal, "Menu", 3, 40, {"tab_packs"}},
    {"WebPacks", kWeb, "Menu", 3, 40, {"tab_packs"}},
    {"LocalSolo", kLocal, "Menu", 1, 300, {"solo_simple"}},
    {"WebAdventure", kWeb, "Menu", 1, 300, {"play_adventure", "LevelUI"}},
    {"PeerToPeer", kLocal, "TestP2P", kToolScene, 60},
    {"Uploader", kWeb, "CardUploader", kToolScene, 40},
    {"Permissions", kWeb, "ChangePermission", kToolScene, 60},
    {"Exporter", kLocal, "CardExporter", kToolScene, 5},
};

// The user is made anew for each seed, so nothing carries over from the visit before and a seed
// can be replayed by itself.
void Pay(const Visit& visit, int seed) {
    RandomUser user(seed, visit.accounts);
    user.Enter(visit.scene);
    for (int round = 0; round < std::max(visit.rounds, 1); ++round) {
        // Taken in order, as a later path may only appear after an earlier tap, like a level after
        // the adventure button.
        for (const char* path : visit.first_taps)
            user.Follow(path);
        for (int move = 0; move < visit.moves; ++move)
            user.Move();
        if (visit.rounds != kToolScene)
            user.ReturnToHub();
    }
}

std::pair<int, int> ChosenSeeds() {
    const char* chosen = std::getenv("VYRMANE_SEEDS");
    if (!chosen)
        return {1, 1};
    char* rest = nullptr;
    const int first = static_cast<int>(std::strtol(chosen, &rest, 10));
    // strtol leaves `rest` at the first character after the number. "7" gives {7, 7}, "1-500"
    // stops at the dash and gives {1, 500}, and without the variable only seed 1 is run.
    return {first, *rest == '-' ? std::stoi(rest + 1) : first};
}

class RandomInput : public testing::TestWithParam<Visit> {};

TEST_P(RandomInput, BreaksNothing) {
    const Visit& visit = GetParam();
    for (auto [seed, last] = ChosenSeeds(); seed <= last; ++seed) {
        // Printed first, as a crash would print nothing.
        const std::string replay = fmt::format("{} with VYRMANE_SEEDS={}", visit.name, seed);
        std::puts(replay.c_str());
        SCOPED_TRACE(replay);
        // RandomUser reports a broken rule by throwing. The exception is caught here as a failure,
        // and the next seed still gets its turn.
        EXPECT_NO_THROW(Pay(visit, seed));
    }
}

// The prefix is empty, so a test is called RandomInput.BreaksNothing/WebHub.
INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(kVisits),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Vyrmane::Testing

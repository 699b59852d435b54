// A game that is killed while it saves.

#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "accounts/authenticator.h"
#include "core/content/data_loader.h"
#include "net/vyr_network.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/platform/child_process.h"
#include "tools/save_tool.h"

namespace Vyrmane::Testing {
namespace {

// Tells the two roles of the one test apart: the parent sets it for the child, which then saves in
// the parent's folder until it is killed.
constexpr const char* kFolderVariable = "VYRMANE_TEST_SAVES_FOLDER";
constexpr const char* kCountKey = "saves";
constexpr std::string_view kReport = "saved ";

/// Counts up in the profile and in the preferences, from where they stand, and reports each count once saved.
Task<> SaveForEver() {
    Authenticator& auth = VyrNetwork::Get().Auth();
    co_await auth.Login("alice");
    const auto profile = co_await auth.LoadUserData();
    for (;;) {
        // The order matters: preferences first, then the profile, and the report only when both
        // are saved. So a reported count is in both files, and the count in the preferences is
        // never behind the profile's.
        Preferences::Get().SetInt(kCountKey, ++profile->xp);
        if (Preferences::Get().Save() && co_await auth.SaveUserData())
            fmt::print(stderr, "{}{}\n", kReport, profile->xp);
    }
}

int LastReportedCount(const ChildProcess& game) {
    const std::string output = game.Output();
    const size_t report = output.rfind(kReport);
    return report == output.npos ? 0 : std::stoi(output.substr(report + kReport.size()));
}

TEST(KilledWhileSaving, NothingIsLostAndNothingPilesUp) {
    if (const char* folder = std::getenv(kFolderVariable)) {
        App app({.data_dir = folder, .manual_clock = true});
        DataLoader::LoadData();
        for (const Task<> saving = SaveForEver(); saving.IsPending();)
            app.Step(TestApp::kFrameSeconds);
    }

    constexpr int kKills = 12;
    // Each kill comes 0.7 ms later after the first report than the one before, from 0 to 7.7 ms,
    // to hit different moments of a save.
    constexpr double kStaggerSeconds = 0.0007;
    TestApp app;
    int count = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ChildProcess game("/proc/self/exe", {"--gtest_filter=KilledWhileSaving.*"},
                          {fmt::format("{}={}", kFolderVariable, app.DataDir())});
        ASSERT_TRUE(app.PollUntil([&] { return LastReportedCount(game) > 0; })) << game.Output();
        // If the last profile held 40, the new child must report 41. The newline keeps "saved 41"
        // from matching "saved 410".
        ASSERT_TRUE(game.HasPrinted(fmt::format("{}{}\n", kReport, count + 1)))
            << "it did not go on from there";
        app.PollUntil([] { return false; }, kill * kStaggerSeconds);
        game.Signal(SIGKILL);
        ASSERT_TRUE(app.PollUntil([&] { return game.ExitCode().has_value(); }));

        const auto profile = SaveTool::LoadFile<UserData>("alice.user");
        ASSERT_TRUE(profile);
        count = profile->xp;
        // The file may be ahead of the report, as the kill can fall between saving and printing.
        EXPECT_GE(count, LastReportedCount(game));
        EXPECT_FALSE(profile->cards.empty());
        EXPECT_GE(Preferences().GetInt(kCountKey), count);
    }

    ASSERT_TRUE(Files::Write(DataPath("later"), {}));
    // The list is taken after one more write, whose own file is left out; a leftover of the kills
    // would show up here.
    std::vector<std::string> files = Files::List(app.DataDir());
    std::erase(files, "later");
    EXPECT_EQ(files, (std::vector<std::string>{"alice.user", "preferences.json"}));
}

}  // namespace
}  // namespace Vyrmane::Testing

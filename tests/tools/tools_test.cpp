/*
 * Checks the small helpers: object reuse, list swapping, random ids and picks, delayed callbacks
 * and saved files. The pool, list and random tests run without an app. The timer and save tests
 * build a `TestApp` first, which gives them an empty data folder, a clock that moves when the test
 * steps it and a recorded log. The save tests use that log to tell a reported failure from a name
 * refused in silence.
 */
#include <csignal>
#include <set>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "support/platform/sample_graph.h"
#include "support/platform/test_app.h"
#include "tools/game_tool.h"
#include "tools/list_swap.h"
#include "tools/pool.h"
#include "tools/save_tool.h"
#include "tools/scene_nav.h"
#include "tools/time_tool.h"

namespace Vyrmane::Testing {
namespace {

TEST(Pool, ReusesWhatWasGivenBack) {
    Pool<int> pool;
    int* first = pool.Create();
    pool.Create();
    pool.Dispose(first);
    // The second return of the same object must be ignored; listed twice, it would later be handed
    // to two owners.
    pool.Dispose(first);
    EXPECT_EQ(pool.CountAvailable(), 1);
    EXPECT_EQ(pool.Create(), first);
    pool.DisposeAll();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.CountCapacity(), 2);
}

TEST(ListSwap, NeverHandsOutTheListBeingRead) {
    ListSwap<int> swap;
    auto& first = swap.Get();
    first = {1};
    auto& second = swap.GetOther(first);
    EXPECT_EQ(first.size(), 1U);
    // Asking for the list other than `second` gives `first` again, now cleared, so its old
    // contents last only until this call.
    EXPECT_EQ(&swap.GetOther(second), &first);
    EXPECT_TRUE(first.empty());
}

TEST(GameTool, IdsCoverTheirLengthsAndAlphabet) {
    GameTool::GetRandom().Seed(1);
    std::set<size_t> lengths;
    std::set<char> characters;
    for (int i = 0; i < 500; ++i) {
        const std::string id = GameTool::GenerateRandomID(4, 6);
        lengths.insert(id.size());
        characters.insert(id.begin(), id.end());
    }
    // The upper bound is exclusive: 4 and 6 give lengths 4 and 5.
    EXPECT_EQ(lengths, (std::set<size_t>{4, 5}));
    EXPECT_EQ(characters.size(), 62U);
}

TEST(GameTool, PickXRandomMovesEntriesOrLeavesAllAlone) {
    std::vector source{1, 2, 3, 4, 5};
    std::vector dest{9};
    EXPECT_EQ(&GameTool::PickXRandom(source, dest, 5), &source);
    EXPECT_EQ(dest, std::vector{9});

    EXPECT_EQ(GameTool::PickXRandom(source, dest, 2).size(), 2U);
    // With the moved entries put back, 1 to 5 must each be there once, which also shows that the
    // old 9 was cleared from `dest`.
    source.insert(source.end(), dest.begin(), dest.end());
    EXPECT_EQ(std::multiset(source.begin(), source.end()), (std::multiset{1, 2, 3, 4, 5}));
}

TEST(TimeTool, CallbacksRunInALaterFrameOfTheSameSceneOnly) {
    TestApp app;
    Scenes::Get().Register("Next", [] {});
    std::string calls;
    TimeTool::WaitFor(0, [&] { calls += "now "; });
    TimeTool::WaitUntil([] { return true; }, [&] { calls += "held "; });
    TimeTool::WaitFor(5, [&] { calls += "late "; });
    EXPECT_EQ(calls, "");

    SceneNav::GoTo("Next");
    app.Step();
    TimeTool::WaitFor(1, [&] { calls += "new "; });
    // Six seconds outlast both waits, so "late" is missing because the scene change dropped it and
    // not for lack of time.
    app.Advance(6);
    EXPECT_EQ(calls, "now held new ");
}

TEST(SaveTool, LoadsWhatItSavedAndNothingOfAnotherType) {
    TestApp app;
    ASSERT_TRUE(SaveTool::SaveFile("园.save", MakeGarden()));
    EXPECT_EQ(SaveTool::LoadFile<Garden>("园.save").value().guardian->claws, 5);
    EXPECT_EQ(SaveTool::GetAllSave(".save"), std::vector<std::string>{"园.save"});

    EXPECT_FALSE(SaveTool::LoadFile<Spot>("园.save"));
    EXPECT_TRUE(app.log.Contains("Error Loading Data "));
    SaveTool::DeleteFile("园.save");
    EXPECT_FALSE(SaveTool::DoesFileExist("园.save"));
}

TEST(SaveTool, NamesCannotLeaveTheDataFolder) {
    TestApp app;
    ASSERT_TRUE(Files::CreateDirectory(DataPath("inner")));
    ASSERT_TRUE(Files::Write(DataPath("inner/file"), AsBytes("kept")));
    for (const char* name : {"", " ", ".", "..", "inner/file", "../x"}) {
        EXPECT_FALSE(SaveTool::SaveFile(name, Spot())) << name;
        SaveTool::DeleteFile(name);
    }
    EXPECT_EQ(*Files::Read(DataPath("inner/file")), "kept");
    EXPECT_TRUE(app.log.Lines().empty());
}

TEST(SaveTool, AFailedSaveLeavesTheOldFileWhole) {
    TestApp app;
    ASSERT_TRUE(SaveTool::SaveFile("save", Spot{7, 0}));

    // A file size limit stands in for a disk that fills up in mid-write.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since an unprivileged process could not raise it again
    // afterwards.
    const rlimit full{.rlim_cur = 50, .rlim_max = usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = SaveTool::SaveFile("save", Spot{8, 0});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(app.log.Contains("Error Saving Data "));
    EXPECT_EQ(SaveTool::LoadFile<Spot>("save").value().x, 7);
    EXPECT_EQ(SaveTool::GetAllSave().size(), 1U);
}

}  // namespace
}  // namespace Vyrmane::Testing

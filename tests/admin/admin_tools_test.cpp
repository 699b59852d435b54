/*
 * Plays the administrator's screens as a user would, by filling fields and tapping buttons, and
 * then checks the stub backend, the files written or the log for what they did. Uploads and
 * permission changes go through a login and wait for replies, so those tests poll the shown text
 * before looking at the backend. The card export and the log console need no backend and build
 * their own screens. Tests that alter the loaded content have to unload it again.
 */
#include <thread>

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "accounts/records/collection_records.h"
#include "accounts/web/api_tool.h"
#include "admin/android_debug_log_console.h"
#include "admin/card_exporter.h"
#include "core/content/network_data.h"
#include "core/content/pack_data.h"
#include "display/screen.h"
#include "net/vyr_network.h"
#include "platform/files.h"
#include "support/backend/await_reply.h"
#include "support/backend/stub_backend.h"
#include "support/screens/test_screens.h"

namespace Vyrmane::Testing {
namespace {

class AdminTools : public testing::Test {
protected:
    // The settings must point at the stub before a scene creates its client. One account has admin
    // rights and one has not, with the same password for both.
    AdminTools() {
        NetworkData::Get().api_url = backend.Address();
        NetworkData::Get().api_https = false;
        VyrNetwork::Get();
        backend.AddUser("admin", "secret", StubBackend::kAdmin);
        backend.AddUser("alice", "secret");
    }

    // Only taps the button and does not wait; callers follow up with Shows or a poll.
    void SignIn(const std::string& name, const std::string& button) {
        game.Fill("username", name);
        game.Fill("password", "secret");
        game.Tap(button);
    }

    // Compares the beginning only, so a message may go on with a count or a name.
    bool Shows(std::string_view label, std::string_view text) {
        return PollForReply(game, [&] { return game.TextOf(label).starts_with(text); });
    }

    StubBackend backend;
    TestScreens game;
};

// Uploads the shipped content to an empty backend, then uses it as a player: a pack can be bought
// and opened only if the upload sent packs and cards the backend can work with.
TEST_F(AdminTools, AfterAnUploadANewAccountCanBuyAndOpenAPack) {
    game.Load("CardUploader");
    SignIn("alice", "start");
    ASSERT_TRUE(Shows("message", "Admin Login Failed"));
    // A player without admin rights logs in but must not get as far as the first upload.
    EXPECT_TRUE(backend.GetRequests("/cards").empty());

    SignIn("admin", "start");
    ASSERT_TRUE(Shows("message", "Completed!")) << game.log.Problems();
    EXPECT_EQ(backend.GetCatalogue("cards").size(), CardData::GetAllDeckbuilding().size());
    ApiClient& api = *ApiClient::Get();
    // The uploader logs out when it is done, which leaves the client free for the newcomer's login
    // below.
    EXPECT_FALSE(api.IsLoggedIn());

    const PackData& pack = *PackData::GetAllAvailable().front();
    backend.AddUser("newcomer", "secret");
    AwaitReply(game, api.Login("newcomer", "secret"));
    EXPECT_TRUE(AwaitReply(game, api.SendPostRequest(ApiClient::Url("/users/packs/buy/"),
                                                     ApiTool::ToJson(BuyPackRequest{pack.id, 1})))
                    .success);
    const WebResponse opened = AwaitReply(
        game,
        api.SendPostRequest(ApiClient::Url("/users/packs/open"), ApiTool::ToJson(OpenPackRequest{pack.id})));
    // The reply is a list of entries, and the pack must have dealt as many as its definition
    // promises.
    EXPECT_EQ(std::ssize(ApiTool::JsonToArray<UserCardData>(opened.data)), pack.cards);
}

// One request fails and another hangs. The uploader must wait for the hanging one, then report the
// failure instead of announcing success.
TEST_F(AdminTools, AnUploadWaitsForEveryReplyAndOwnsUpToAFailure) {
    backend.Fail("/cards/add/list", 500, "disk full");
    backend.Stall("/variants/add");
    game.Load("CardUploader");
    // Tapping switches these sections off, which leaves the five requests that the final message
    // counts.
    for (const char* section : {"upload_packs", "upload_decks", "upload_rewards"})
        game.Tap(section);
    SignIn("admin", "start");
    ASSERT_TRUE(Shows("message", "Uploading Variant"));
    // Two seconds lie well inside the client's time limit, so the stalled request is still open;
    // being logged in shows that the uploader has not finished yet.
    game.Advance(2);
    EXPECT_TRUE(ApiClient::Get()->IsLoggedIn());

    // Releases the stalled variant, so only the card list has failed.
    backend.ClearFaults();
    EXPECT_TRUE(Shows("message", "1 of 5 requests failed")) << game.TextOf("message");
    EXPECT_TRUE(game.log.Contains("disk full"));
    EXPECT_FALSE(game.log.Contains("Completed!"));
    EXPECT_TRUE(backend.GetRequests("/packs").empty());
}

TEST_F(AdminTools, OnlyAnAdministratorChangesPermissionsAndNotTheirOwn) {
    game.Load("ChangePermission");
    SignIn("alice", "login");
    ASSERT_TRUE(Shows("status", "Not an admin user"));
    EXPECT_FALSE(game.IsShown("update"));

    SignIn("admin@example.com", "login");
    ASSERT_TRUE(PollForReply(game, [&] { return game.IsShown("update"); }));
    // Three changes that must be refused: the administrator's own account, a level that is not a
    // number, and a user who does not exist. The last pair stays in the fields afterwards.
    for (const auto& [target, level] : {std::pair{"admin", "1"}, {"alice", "ten"}, {"nobody", "5"}}) {
        game.Fill("target_user", target);
        game.Fill("target_level", level);
        game.Tap("update");
    }
    // The refusal may depend on a reply, so the text is awaited before checking that no change was
    // sent.
    ASSERT_TRUE(PollForReply(game, [&] { return !game.TextOf("status").empty(); }));
    EXPECT_TRUE(backend.GetRequests("/users/permission").empty());

    // Only the target is filled in again; the level is still the 5 from the last refused attempt,
    // which is the value expected below.
    game.Fill("target_user", "alice");
    game.Tap("update");
    EXPECT_TRUE(Shows("status", "Success!"));
    EXPECT_EQ(backend.GetUser("alice").permission_level, 5);
}

// Exports a small set of cards twice, the second time with another default frame, and compares the
// files.
TEST(CardExport, WritesOnePictureForEachDeckBuildingCardWithAUsableId) {
    TestScreens game;
    // The list is fetched before the flags change, so its indexes keep naming the same cards
    // throughout the test.
    const auto shipped = CardData::GetAllDeckbuilding();
    // Leaves just the first three cards exportable, which keeps the run short and fixes the
    // expected file count.
    for (size_t i = 3; i < shipped.size(); ++i)
        const_cast<CardData*>(shipped[i])->deckbuilding = false;
    const auto escapee = std::make_shared<CardData>(*shipped[0]);
    // As a file name this id would lead out of the export folder. The copy is still a
    // deck-building card, so it is the id alone that gets it skipped.
    escapee->id = "../escapee";
    Catalogue<CardData>::Add(escapee);

    const TempDir folder;
    const auto export_to = [&](const std::string& path) {
        // The path must be set before the scene loads, since loading is what starts the export.
        CardExporter::ExportPath() = path;
        game.Load("CardExporter");
        return game.StepUntil([&] { return game.TextOf("status") == "Completed!"; });
    };
    ASSERT_TRUE(export_to(folder.Path()));

    EXPECT_EQ(Files::List(folder.Path()).size(), 3U);
    EXPECT_TRUE(game.log.Contains("Skipped \"../escapee\""));
    const auto read = [&](const std::string& path, int i) {
        return *Files::Read(Files::Join(path, shipped[i]->id + ".png"));
    };
    const Texture picture = Texture::Decode(AsBytes(read(folder.Path(), 0))).value();
    EXPECT_EQ(std::pair(picture.GetWidth(), picture.GetHeight()), std::pair(856, 1200));
    // Two cards must not share a picture, as they would if the screen were captured before it had
    // changed to the next card.
    EXPECT_NE(read(folder.Path(), 0), read(folder.Path(), 1));

    // With no variant chosen the cards wear the default one, not the face's own frame.
    const_cast<VariantData*>(VariantData::GetDefault())->frame = VariantData::GetSpecial()->frame;
    const TempDir reframed;
    // Same cards, other folder: the swapped frame is the only thing that can make the pictures
    // differ.
    ASSERT_TRUE(export_to(reframed.Path()));
    EXPECT_TRUE(read(reframed.Path(), 0) != read(folder.Path(), 0))
        << "the picture kept the face's own frame";
    // The test has edited the shared content in place; unloading it keeps the changes from
    // reaching later tests.
    DataLoader::Unload();
}

// The target folder does not exist and is not created, so the first write fails. The exporter must
// name the path in the log and stop without claiming completion.
TEST(CardExport, StopsAtAFailedWrite) {
    TestScreens game;
    CardExporter::ExportPath() = DataPath("missing");
    game.Load("CardExporter");
    game.Advance(1);
    EXPECT_NE(game.log.Problems().find("Cannot write " + DataPath("missing/")), std::string::npos);
    EXPECT_FALSE(game.log.Contains("Completed!"));
}

TEST(LogConsole, CapturesFromAnyThreadFiltersCopiesAndSaves) {
    using DebugTools::AndroidDebugLogConsole;
    TestScreens game;
    AndroidDebugLogConsole::Init();
    game.LoadQml("");
    // Logs from a second thread, and two lines more than the console can hold, so the oldest
    // entries have to make room. Joining at once means that all lines are in before the first
    // check.
    std::thread([] {
        for (size_t i = 0; i < AndroidDebugLogConsole::MaxEntries; ++i)
            Log::Info("filler {}", i);
        Log::Error("Dragon escaped");
        Log::Warning("dragon sighted");
    }).join();
    game.LoadQml("");
    EXPECT_EQ(AndroidDebugLogConsole::Get()->GetLines().size(), AndroidDebugLogConsole::MaxEntries);
    // The button counts errors only; the warning and the fillers are left out.
    EXPECT_EQ(game.TextOf("toggle"), "LOG(1)");

    game.Tap("toggle");
    game.Fill("filter", "DRAGON");
    game.Step();
    // The filter ignores case, so both the error and the warning match.
    EXPECT_EQ(game.Get("lines").GetList("lines").size(), 2U);
    // Hides the warnings, so the copy below holds the error alone.
    game.Tap("show_warning");
    game.Tap("copy");
    const std::string copied = Screen::GetClipboard();
    // The time differs from run to run, so a prefix of the same length is cut off before
    // comparing.
    EXPECT_EQ(copied.substr(std::string_view("[00:00:00.000]").size()), " [E] Dragon escaped\n");

    game.Tap("save_log");
    const std::string folder = DataPath("debug_logs");
    // The saved file must hold the same filtered lines as the clipboard, not the whole log.
    EXPECT_EQ(*Files::Read(Files::Join(folder, Files::List(folder).at(0))), copied);
    game.Tap("clear");
    EXPECT_EQ(AndroidDebugLogConsole::Get()->CountErrors(), 0);
}

}  // namespace
}  // namespace Vyrmane::Testing

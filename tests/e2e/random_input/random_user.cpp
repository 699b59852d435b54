// The course of a visit, and what must hold throughout.

#include "random_user.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>

#include "accounts/authenticator.h"
#include "battle/board/match_state.h"
#include "client/server_manager_local.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "core/content/pack_data.h"
#include "menu/hub/placeholder_ads.h"
#include "net/vyr_network.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "server/game_server.h"
#include "support/platform/child_process.h"
#include "tools/game_tool.h"
#include "tools/save_tool.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {
namespace {

constexpr int kCoins = 3000;
constexpr int kPacksOfEachKind = 4;
// A step in ReturnToHub is four frames of 0.25 seconds, so this allows two minutes of game time.
constexpr int kMostStepsToHub = 120;

Server::GameServer* HostedMatch() {
    const auto* host = Server::ServerManagerLocal::Get();
    return host ? host->GetServer() : nullptr;
}

// An empty fault means that all is well. Anything else is thrown, which ends the visit and fails
// the test for this seed.
void Require(std::string_view what, const std::string& fault) {
    if (!fault.empty())
        throw std::runtime_error(fmt::format("{}: {}", what, fault));
}

}  // namespace

RandomUser::RandomUser(std::uint64_t seed, AuthenticatorType accounts) : random(seed), accounts(accounts) {
    // The backend has to be there before Boot, which takes the address from it.
    if (accounts == AuthenticatorType::Api)
        FillBackend();
    GameplayData::Edit().ai_type = AIType::Random;
    Boot();
}

void RandomUser::FillBackend() {
    backend.emplace(AssetPath("content"));
    // Every name also gets a plain account ending in "_jr" with three matches, beside its own
    // admin account. The user ends up with two friends, an open request from carol and three
    // mails, one of them without coins, so that the panels have something to tap.
    for (const char* name : {"bob", "carol", "dave", kUser}) {
        backend->AddUser(name, kPassword, StubBackend::kAdmin);
        backend->AddUser(fmt::format("{}_jr", name), kPassword);
        backend->EditUser(fmt::format("{}_jr", name), [](StubUser& user) { user.matches = 3; });
    }
    backend->MakeFriends(kUser, "bob");
    backend->MakeFriends(kUser, "dave");
    backend->EditUser("bob", [](StubUser& user) { user.last_online = INT64_C(4'000'000'000'000); });
    backend->EditUser(kUser, [](StubUser& user) {
        user.friend_requests = {"carol"};
        for (StubItem& pack : user.packs)
            pack.quantity = kPacksOfEachKind;
    });
    for (int coins : {0, 100, 500})
        backend->AddMail(kUser, {.title = "薄礼", .content = "请收下", .attachment = {.coins = coins}});
}

void RandomUser::Boot() {
    // The game's seed is drawn from the user's own generator, so the one seed of the visit settles
    // both. Boot also runs after a relaunch, and the generator goes on from where it stood, so
    // that run differs from the first but can still be repeated.
    GameTool::GetRandom().Seed(random.NextUInt64());
    NetworkData& network = NetworkData::Get();
    network.auth_type = accounts;
    // No match server listens there, and for local accounts no backend either.
    network.port = FreeUdpPort();
    network.api_url = backend ? backend->Address() : "127.0.0.1:0";
    VyrNetwork::Get();
    AdSdk::Install(std::make_unique<UI::PlaceholderAds>());
    App::Get().onFrameEnd.Add(this, &RandomUser::OnFrameEnd);
    game.Resize(960, 540);
}

void RandomUser::Enter(const std::string& scene) {
    Authenticator& auth = *Authenticator::Get();
    // The login scene is entered signed out, as signing in is part of what is tried there.
    if (scene != "LoginMenu") {
        // The tasks need frames to finish, so the game is stepped until each is done before the
        // next begins.
        const auto finish = [this](auto task) { game.StepUntil([&] { return !task.IsPending(); }); };
        finish(auth.Login(kUser, kPassword));
        finish(auth.LoadUserData());
        // Local accounts get their coins and packs here and are saved with them; web accounts had
        // their packs filled by FillBackend.
        if (!backend) {
            auth.GetUserData()->coins = kCoins;
            for (const PackData* pack : PackData::GetAll())
                auth.GetUserData()->AddPack(pack->id, kPacksOfEachKind);
            finish(auth.SaveUserData());
        }
    }
    game.Load(scene);
    game.Advance(1);
}

void RandomUser::Follow(std::string_view path) {
    Note(fmt::format("follow {}", path));
    game.Tap(path);
    game.Advance(0.5);
}

/// Takes out the two sources of chance that the seed does not reach.
void RandomUser::OnFrameEnd() {
    // Waiting makes answers arrive in the same frame on a fast or a slow machine. A stalled
    // backend is left out, since its answers would not come and the frame would hang.
    if (!backend_stalls)
        HttpTransfer::WaitForAll();
    if (HostedMatch() && !seeded_host) {
        // Remembered so that a host is seeded once. Doing it every frame would restart its
        // sequence and draw more numbers from `random`, which would shift every later choice.
        seeded_host = Server::ServerManagerLocal::Get();
        HostedMatch()->GetGameplay().GetRandom().Seed(random.NextUInt64());
    }
}

void RandomUser::Move() {
    struct Habit {
        void (RandomUser::*make)();
        int weight_in_menus;
        int weight_in_match;
    };
    static constexpr Habit kHabits[] = {
        {&RandomUser::Tap, 260, 70},
        {&RandomUser::TapAnywhere, 10, 10},
        {&RandomUser::TapTwoInOneFrame, 20, 10},
        {&RandomUser::Drag, 30, 30},
        {&RandomUser::TouchWithTwoFingers, 12, 12},
        {&RandomUser::Hover, 5, 15},
        {&RandomUser::TurnWheel, 12, 4},
        {&RandomUser::PressKey, 12, 3},
        {&RandomUser::Type, 6, 2},
        {&RandomUser::Wait, 20, 30},
        {&RandomUser::JumpClock, 4, 3},
        {&RandomUser::Resize, 2, 2},
        {&RandomUser::Draw, 2, 2},
        {&RandomUser::Relaunch, 1, 0},
        {&RandomUser::UpsetBackend, 6, 2},
        {&RandomUser::HealBackend, 12, 4},
        {&RandomUser::MakeLegalMove, 0, 160},
        {&RandomUser::DealAnyCard, 0, 40},
    };
    const Game* match = Client::ReadyGame();
    // Points at one of the two columns of weights, so the same loops serve menus and matches. A
    // match that has ended counts as a menu, since what is left is to tap its panel away.
    const auto weight = match && !match->HasEnded() ? &Habit::weight_in_match : &Habit::weight_in_menus;
    int total = 0;
    for (const Habit& habit : kHabits)
        total += habit.*weight;
    const Habit* chosen = kHabits;
    // Takes weights off the draw until it drops below zero. In the menus a draw of 265 leaves 5
    // after Tap and -5 after TapAnywhere, which is chosen. A weight of 0 cannot bring it below
    // zero, so that habit is passed over. The draw has to stay below the total, or the walk would
    // leave the table.
    for (int draw = random.Range(0, total); (draw -= chosen->*weight) >= 0;)
        ++chosen;

    ++moves;
    (this->*chosen->make)();
    // Mostly long enough for a panel to fade in, and sometimes no time at all.
    for (int frame = OneIn(4) ? 0 : 3; frame > 0; --frame)
        App::Get().Step(0.1);
    // A random tap may well quit the game; the visit then goes on with a new start.
    if (App::Get().IsQuitting())
        Relaunch();
    Check();
}

void RandomUser::Relaunch() {
    Note("relaunch");
    // The backend is healed first, so that the new game does not start against one that was upset
    // by an earlier move.
    HealBackend();
    game.Restart();
    Boot();
    game.Load("LoginMenu");
}

void RandomUser::Check() {
    Require("The display warned", game.TakeDisplayProblems());
    // The server's state and the client's copy are checked separately, as either can be broken
    // while the other holds.
    if (Server::GameServer* server = HostedMatch())
        Require("The server's match is broken", server->GetGameData()->FindBrokenInvariant());
    if (const Game* match = Client::KnownGame())
        Require("The client's match is broken", match->FindBrokenInvariant());
    for (const std::string& file : SaveTool::GetAllSave()) {
        // A file marked as damaged counts as a fault by itself; a profile must also load.
        if (file.ends_with(".damaged") || (file.ends_with(".user") && !SaveTool::LoadFile<UserData>(file)))
            Require("A saved file cannot be read", file);
    }
}

void RandomUser::ReturnToHub() {
    HealBackend();
    // The scene's name is not enough: a panel over the hub would keep the button from being
    // tapped.
    for (int step = 0; SceneNav::GetCurrentScene() != "Menu" || !game.CanTap("play_adventure"); ++step) {
        if (step == kMostStepsToHub) {
            // The picture's path serves as the text of the fault, so the failure says where to
            // look.
            const std::string picture = fmt::format("{}/dead-end.png", Files::GetProgramDir());
            game.Screenshot(picture);
            Require("A dead end", picture);
        }
        TakeWayOut();
        for (int frame = 0; frame < 4; ++frame)
            App::Get().Step(0.25);
        Check();
    }
}

void RandomUser::TakeWayOut() {
    if (SceneNav::GetCurrentScene() == "LoginMenu" && game.CanTap("login_user")) {
        Note("sign in");
        game.Fill("login_user", kUser);
        if (backend) {
            // The random typing may have changed the password, so it is set back before it is
            // filled in.
            backend->EditUser(kUser, [](StubUser& user) { user.password = kPassword; });
            game.Fill("login_password", kPassword);
        }
        game.PressKey(Key::Return);
        return;
    }
    // The first kind of way that is open is taken.
    constexpr std::string_view kWaysOut[] = {"EndGamePanel/quit",
                                             "ConnectionPanel/quit",
                                             "menu_quit",
                                             "skip",
                                             "close",
                                             "cancel",
                                             "/back",
                                             "_back",
                                             "switch_login",
                                             "open_menu",
                                             "tab_home"};
    const auto controls = game.ListControls();
    // The ways are the outer loop, so their order is their rank, whatever the order of the
    // controls. Out of a match, "open_menu" is taken first; on the next step "menu_quit" ranks
    // above it, and then the quit button of the end panel.
    for (const std::string_view way : kWaysOut) {
        for (const TestDisplay::Control& control : controls) {
            // Only the end of the name is compared, so "close" fits the close button of any panel.
            // A control without a point to tap is passed over.
            const auto point =
                control.name.ends_with(way) ? game.TryPoint(control, {0.5, 0.5}) : std::nullopt;
            if (point) {
                Note("leave by " + control.name);
                return game.TapAt(*point);
            }
        }
    }
    // An open list of options and a dealt pack have no button: any tap does.
    Tap();
}

void RandomUser::Note(std::string_view move) const {
    fmt::print("{:5} {:12} {}\n", moves, SceneNav::GetCurrentScene(), move);
    // Flushed after each line, so that the last move before a crash is in the output.
    std::fflush(stdout);
}

}  // namespace Vyrmane::Testing

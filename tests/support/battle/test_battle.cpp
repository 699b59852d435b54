/*
 * Drives a local match for tests by changing the server's game directly and then running
 * application frames until the client has caught up. StartMatch loads a scene and waits for the
 * main phase, and StartEmpty strips such a match down to a bare one in which the opponent is idle.
 * Cards put on the server are shown after Sync has recalculated ongoing effects and sent the
 * state. Waits that depend on a condition throw after a fixed number of frames instead of hanging.
 */
#include "support/battle/test_battle.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/board/b_slot.h"
#include "battle/board/match_state.h"
#include "battle/hand/character_bar.h"
#include "battle/hand/hand_card.h"
#include "client/server_manager_local.h"
#include "core/content/gameplay_data.h"
#include "net/vyr_network.h"
#include "server/game_server.h"
#include "tools/game_tool.h"

namespace Vyrmane::Testing {
namespace {

// Long frames keep a wait short: 300 of them cover 30 seconds of game time before SkipUntil gives
// up.
constexpr double kLongFrameSeconds = 0.1;
constexpr int kMostFrames = 300;

Server::GameServer& LocalServer() {
    return *Server::ServerManagerLocal::Get()->GetServer();
}

// Tests the condition before each frame, so a wait that is already over takes no step, and one met
// by the last frame still passes.
template <class Condition>
void SkipUntil(Condition done, const char* failure) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames)
            throw std::runtime_error(failure);
        App::Get().Step(kLongFrameSeconds);
    }
}

}  // namespace

TestBattle::TestBattle() {
    GameTool::GetRandom().Seed(1);
    GameplayData::Edit().ai_type = AIType::Random;
    Scenes::Get().Register("Menu", [] {});
}

TestBattle::~TestBattle() {
    VyrNetwork::Get().Disconnect();
}

void TestBattle::StartMatch(const std::string& scene) {
    Load(scene);
    // Drawn from the generator that the constructor seeded, so the server's random numbers repeat
    // from run to run.
    LocalServer().GetGameplay().GetRandom().Seed(GameTool::GenerateRandomUInt64());
    AwaitMatch();
}

void TestBattle::AwaitMatch() {
    SkipUntil([] { return Client::ReadyGame() && Client::ReadyGame()->phase == GamePhase::Main; },
              "the match did not start");
}

void TestBattle::StartEmpty(const std::string& scene) {
    StartMatch(scene);
    Game& game = ServerState();
    // Drops what the opening turn may still have queued, which would otherwise run on against the
    // emptied piles.
    LocalServer().GetGameplay().ClearResolve();
    for (Player& player : game.players) {
        player.is_ai = false;
        player.connected = true;
        player.mana = player.mana_max = 10;
        for (const auto pile : Player::kPiles)
            (player.*pile).clear();
    }
    // Comes after is_ai is cleared for both seats, so that no AI is set up to act in the match.
    LocalServer().RecreateAIPlayers();
    game.current_player = 0;
    game.phase = GamePhase::Main;
    game.selector = SelectorType::None;
    Sync();
}

void TestBattle::FillBoard() {
    constexpr std::array kCharacters{"houyi", "nezha",  "tianbing", "baisuzhen", "yecha",    "jiangziya",
                                     "kuafu", "yanluo", "wukong",   "aoguang",   "jiuweihu", "xingtian"};
    constexpr std::array kHand{"zhangxinlei", "qixingjian", "hengsao", "tishen", "danlu",
                               "zhenhuo",     "taijitu",    "tianji",  "yizhi",  "shidai"};
    constexpr std::array kStatuses{StatusType::Armor, StatusType::Shell, StatusType::Flying,
                                   StatusType::Stealth, StatusType::Silenced};
    // The index picks from the tables, so there may be no more slots than the twelve characters.
    // Index 5, for example, gives jiangziya with Armor, since 5 % 5 is 0, and 2 damage, but no
    // equipment, which goes to even indices.
    for (size_t i = 0; const Slot slot : Slot::GetAll()) {
        Card& card = ServerCard(PutOnBoard(kCharacters[i], slot));
        card.AddStatus(kStatuses[i % kStatuses.size()], 1, 0);
        card.damage = static_cast<int>(i % 3);
        if (i++ % 2 == 0)
            card.equipped_uid = Put("chuanyungong", slot.p, &Player::cards_equip);
    }
    for (const int seat : {0, 1}) {
        for (const char* id : kHand)
            Put(id, seat);
        // Takes the last five characters, yanluo to xingtian, at indices 7 to 11.
        for (size_t i = 0; i < 5; ++i)
            Put(kCharacters[i + 7], seat, &Player::cards_character);
        Seat(seat).cards_character.back()->AddStatus(StatusType::AddManaCost, 3, 3);
    }
    Sync();
}

Game& TestBattle::ServerState() {
    return *LocalServer().GetGameData();
}

std::string TestBattle::Put(std::string_view card_id, int seat, CardList Player::*pile) {
    const CardData* definition = CardData::Get(card_id);
    if (!definition)
        throw std::invalid_argument("the content has no card " + std::string(card_id));
    Card* card = Card::Create(ServerState(), *definition, VariantData::GetDefault(), Seat(seat));
    return (Seat(seat).*pile).emplace_back(card)->uid;
}

std::string TestBattle::PutOnBoard(std::string_view card_id, Slot slot) {
    Card& card = ServerCard(Put(card_id, slot.p, &Player::cards_board));
    card.slot = slot;
    card.Refresh();
    return card.uid;
}

void TestBattle::Sync() {
    // Ongoing effects are worked out before the state is sent, so that the client receives their
    // results.
    LocalServer().GetGameplay().UpdateOngoing();
    LocalServer().RefreshAll();
    Skip(1.1);
}

void TestBattle::Settle() {
    // Gives the server a frame to take up an action just sent; without it the wait could end
    // before resolving began.
    Step();
    SkipUntil(
        [this] {
            // An open selector also ends the wait, because it needs a choice that more frames
            // would not bring.
            return !LocalServer().GetGameplay().IsResolving() || ServerState().selector != SelectorType::None;
        },
        "the server did not settle");
    Step();
}

void TestBattle::Skip(double seconds) {
    // Rounds up to whole frames: 0.25 seconds take three, which is 0.3 seconds.
    for (double left = seconds; left > 0; left -= kLongFrameSeconds)
        App::Get().Step(kLongFrameSeconds);
}

Widget* TestBattle::FindViewOf(std::string_view uid) {
    const View* view = Client::HandCard::Get(uid);
    if (!view)
        view = UI::CharacterLine::FindFirst([uid](const auto& line) { return line.GetCardUID() == uid; });
    if (!view)
        view = Client::BoardCard::Get(uid);
    return view ? &view->Node() : nullptr;
}

Widget& TestBattle::ViewOf(std::string_view uid) {
    Widget* view = FindViewOf(uid);
    if (!view)
        throw std::runtime_error("no view shows the card " + std::string(uid));
    return *view;
}

Vec2 TestBattle::PointOf(Slot slot) {
    return Client::BSlot::Get(slot)->Node().GetScreenPosition();
}

void TestBattle::Hold(std::string_view uid, Vec2 to_screen) {
    Press(PointOn(ViewOf(uid)));
    MoveTo(to_screen);
    Step();
}

void TestBattle::Shot(const std::string& name, const std::function<void()>& again) {
    const char* folder = std::getenv("VYRMANE_SHOTS");
    if (!folder)
        return;
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        Resize(width, height);
        // Screen points move with the window's size, so the pointer has to be placed anew after
        // each resize, including the last one back to 1920 by 1080.
        if (again)
            again();
        Screenshot(fmt::format("{}/{}_{}.png", folder, name, width));
    }
    Resize(1920, 1080);
    if (again)
        again();
}

}  // namespace Vyrmane::Testing

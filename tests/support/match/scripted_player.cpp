/*
 * Plays a seat without a person. While it is the client's turn in the main phase, `Update` lets
 * the pause run out, has `ChooseEagerAction` pick from the legal actions, and hands the pick to
 * `Send`, which turns it into the matching client command. A cap on the actions of a turn makes
 * sure that it ends.
 */
#include "support/match/scripted_player.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/game_client_matchmaker.h"
#include "client/reward_manager.h"
#include "client/server_manager_local.h"
#include "platform/clock.h"
#include "platform/scenes.h"

namespace Vyrmane::Testing {
namespace {

/// Some actions can be repeated for ever, such as opening a prompt and cancelling it.
constexpr int kMaxActionsPerTurn = 40;

// Uids are looked up in the client's present state, so the action should have been chosen from
// that same state. Types without a case end the turn.
void Send(Client::GameClient& client, const TestAction& action) {
    const Game& game = *client.GetGameData();
    const Card* card = game.GetCard(action.card_uid);
    switch (action.type) {
        case GameAction::PlayCard:
            return client.PlayCard(card, action.slot);
        case GameAction::PlayCharacter:
            return client.PlayCharacter(card, action.slot);
        case GameAction::Move:
            return client.Move(card, action.slot);
        case GameAction::Attack:
            return client.AttackTarget(card, game.GetCard(action.target_uid));
        case GameAction::AttackPlayer:
            return client.AttackPlayer(card, game.GetPlayer(action.value));
        case GameAction::CastAbility:
            return client.CastAbility(card, action.ability);
        case GameAction::SelectCard:
            return client.SelectCard(game.GetCard(action.target_uid));
        case GameAction::SelectPlayer:
            return client.SelectPlayer(game.GetPlayer(action.value));
        case GameAction::SelectSlot:
            return client.SelectSlot(action.slot);
        case GameAction::SelectChoice:
            return client.SelectChoice(action.value);
        case GameAction::SelectCost:
            return client.SelectCost(action.value);
        case GameAction::CancelSelect:
            return client.CancelSelection();
        default:
            return client.EndTurn();
    }
}

// A higher rank wins, and only the top rank present is kept. With a move, a card and the end of
// the turn on offer, the card is played (2); with just the move and the end, the turn ends (1 over
// 0). Moving ranks last, as it could go on without bringing the end nearer.
int Eagerness(const TestAction& action) {
    switch (action.type) {
        case GameAction::AttackPlayer:
            return 3;
        case GameAction::EndTurn:
        case GameAction::CancelSelect:
            return 1;
        case GameAction::Move:
            return 0;
        default:
            return 2;
    }
}

}  // namespace

TestAction ChooseEagerAction(const Game& game, Random& random) {
    std::vector<TestAction> actions = ListLegalActions(game);
    // Taking the maximum needs at least one legal action, so the state must be one in which
    // somebody can act.
    const int most = Eagerness(std::ranges::max(actions, {}, Eagerness));
    std::erase_if(actions, [&](const TestAction& action) { return Eagerness(action) < most; });
    return random.Pick(actions);
}

void ScriptedPlayer::Update() {
    Client::GameClient* client = Client::GameClient::Get();
    if (!client || client->IsObserveMode() || !client->IsYourTurn() ||
        client->GetGameData()->phase != GamePhase::Main)
        return;
    // Time counts only in the player's own main phase; what has built up is kept when the turn
    // passes.
    waited += Clock::DeltaTime();
    if (waited < pause_seconds)
        return;
    // The excess is dropped, not carried over: with a pause of 0.5 s and frames of 0.2 s, it acts
    // every 0.6 s.
    waited = 0;
    // The exchange returns the turn seen last while storing the present one. `turn` starts at -1,
    // so the first turn counts as new too.
    if (std::exchange(turn, client->GetGameData()->turn_count) != client->GetGameData()->turn_count)
        actions_this_turn = 0;
    // Counts before comparing: actions 1 to 40 are chosen, and from the 41st on it asks to end the
    // turn.
    Send(*client, ++actions_this_turn > kMaxActionsPerTurn
                      ? TestAction{GameAction::EndTurn}
                      : ChooseEagerAction(*client->GetGameData(), random));
}

void RegisterWindowlessScenes() {
    Scenes::Get().Register("Menu", [] { SceneObject::Create("Menu").Add<Client::GameClientMatchmaker>(); });
    Scenes::Get().Register("Game", [] {
        SceneObject& match = SceneObject::Create("Match");
        match.Add<Client::GameClient>();
        match.Add<Server::ServerManagerLocal>();
        match.Add<Client::RewardManager>();
    });
}

}  // namespace Vyrmane::Testing

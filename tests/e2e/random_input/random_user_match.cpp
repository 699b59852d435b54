// Moves that take a match somewhere.

#include <fmt/core.h>

#include "battle/board/b_slot.h"
#include "battle/board/match_state.h"
#include "client/server_manager_local.h"
#include "random_user.h"
#include "server/game_server.h"
#include "support/battle/test_battle.h"
#include "support/core/test_action.h"

namespace Vyrmane::Testing {
namespace {

// Empty when the card has no view, which lets the caller fall back on another kind of move.
std::optional<Vec2> PointOfCard(std::string_view uid) {
    const Widget* view = TestBattle::FindViewOf(uid);
    return view ? std::optional(view->GetScreenPosition()) : std::nullopt;
}

std::optional<Vec2> PointOfTarget(const TestAction& action) {
    if (!action.target_uid.empty())
        return PointOfCard(action.target_uid);
    // When the target is a player, the slot is made from the action's value; otherwise the action
    // carries the slot itself.
    const bool on_player = action.type == GameAction::AttackPlayer || action.type == GameAction::SelectPlayer;
    const auto* slot = Client::BSlot::Get(on_player ? Slot(action.value) : action.slot);
    return slot ? std::optional(slot->Node().GetScreenPosition()) : std::nullopt;
}

}  // namespace

/// By pointer, like any other move, so it comes to nothing when something is in the way.
void RandomUser::MakeLegalMove() {
    if (!Client::GameClient::Get()->IsYourTurn())
        return Wait();
    const std::vector<TestAction> actions = ListLegalActions(*Client::ReadyGame());
    const TestAction& action = random.Pick(actions);
    const auto from = PointOfCard(action.card_uid);
    const auto to = PointOfTarget(action);
    Note(fmt::format("try action {}", action.type));
    // The order matters. A way back that can be tapped goes first, then the end of the turn, which
    // one time in twelve replaces another action too. A card with a view is dragged, to any point
    // if the action has no target on show. A target without a card is tapped only while the game
    // is asking for one.
    if (game.CanTap("menu_back"))
        game.Tap("menu_back");
    else if ((action.type == GameAction::EndTurn || OneIn(12)) && game.CanTap("end_turn"))
        game.Tap("end_turn");
    else if (from)
        DragFrom(*from, to.value_or(AnyPoint()));
    else if (to && Client::IsPickingTarget())
        game.TapAt(*to);
    else
        Tap();
}

/// Brings every card, and so every kind of prompt, within reach of a short visit.
void RandomUser::DealAnyCard() {
    constexpr size_t kFullHand = 8;
    constexpr size_t kFullBar = 5;
    const auto* host = Server::ServerManagerLocal::Get();
    Server::GameServer* server = host ? host->GetServer() : nullptr;
    // Cards are put straight into the server's data, so this needs a server in this process, in
    // the main phase and with nothing half resolved.
    if (!server || server->GetGameData()->phase != GamePhase::Main || server->GetGameplay().IsResolving())
        return Wait();
    Game& match = *server->GetGameData();
    Player& player = *match.GetPlayer(OneIn(4) ? 1 : 0);
    const auto cards = CardData::GetAll();
    const CardData& card = *random.Pick(cards);
    CardList& pile = card.IsCharacter() ? player.cards_character : player.cards_hand;
    Note(fmt::format("deal {} to seat {}", card.id, player.player_id));
    // A full pile or a hero adds no card, but the mana below is still filled. A hand of seven
    // takes an eighth card, and a hand of eight stays as it is.
    if (card.type != CardType::Hero && pile.size() < (card.IsCharacter() ? kFullBar : kFullHand))
        pile.push_back(Card::Create(match, card, VariantData::GetDefault(), player));
    player.mana = player.mana_max = 10;
    // The lists and the mana were changed without a game action, so the whole state is sent out
    // again.
    server->RefreshAll();
}

}  // namespace Vyrmane::Testing

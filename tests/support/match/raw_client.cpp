/*
 * Speaks the game's protocol straight over a UDP transport and records what the server answers.
 * The constructor starts the connection and ties polling to the app's frames, so answers arrive
 * only while the app is stepped. Outgoing calls end in `SendBytes`; incoming messages go through
 * `Receive`, which files them in the public fields that tests read. `GetReady` uses the match that
 * `Join` stored, so `Join` comes first.
 */
#include "support/match/raw_client.h"

#include <algorithm>
#include <stdexcept>

#include "core/content/gameplay_data.h"
#include "platform/app.h"

namespace Vyrmane::Testing {

// The fallback for an empty id reads the member `name`, which works because members are
// initialised in the order of their declaration. `transport` is declared last, so the fields that
// its callback fills exist before it does.
RawClient::RawClient(std::uint16_t port, std::string user_name, std::string id)
    : name(std::move(user_name)),
      user_id(id.empty() ? name : id),
      transport({
          .approve = nullptr,
          .connected = [](ClientId) {},
          .disconnected = [](ClientId) {},
          .received = [this](ClientId, std::string_view message,
                             ByteView bytes) { Receive(message, ByteReader(bytes)); },
          .tick = [] {},
      }) {
    const Bytes payload = NetworkTool::NetSerialize(ConnectionData{user_id, name, {}});
    if (const auto started = transport.StartClient("127.0.0.1", port, payload); !started)
        throw std::runtime_error(started.error);
    App::Get().onFrameBegin.Add(this, [this] { transport.Poll(); });
}

void RawClient::SendBytes(std::string_view message, ByteView bytes) {
    transport.Send(message, std::span(&kServerId, 1), bytes);
    transport.Flush();
}

// Nothing is checked for legality here. Each code must go with the payload type that belongs to
// it, and codes without a case of their own carry `value` as an integer.
void RawClient::Play(const TestAction& action) {
    switch (action.type) {
        case GameAction::PlayCard:
        case GameAction::PlayCharacter:
        case GameAction::Move:
            return Act(action.type, MsgPlayCard{action.card_uid, action.slot});
        case GameAction::Attack:
            return Act(action.type, MsgAttack{action.card_uid, action.target_uid});
        case GameAction::AttackPlayer:
            return Act(action.type, MsgAttackPlayer{action.card_uid, action.value});
        case GameAction::CastAbility:
            return Act(action.type,
                       MsgCastAbility{action.ability ? action.ability->id : "", action.card_uid, ""});
        case GameAction::SelectCard:
            return Act(action.type, MsgCard{action.target_uid});
        case GameAction::SelectSlot:
            return Act(action.type, action.slot);
        default:
            return Act(action.type, MsgInt{action.value});
    }
}

void RawClient::Join(const std::string& game_uid, int seats, bool observer) {
    joined_uid = game_uid;
    // Forgets the seat of an earlier match, so that a value here can only come from an answer
    // received after this call.
    seat.reset();
    Send(MessageName::kConnect, MsgPlayerConnect{user_id, name, game_uid, seats, observer});
}

void RawClient::GetReady(const UserDeckData& characters) {
    GameSettings game = GameSettings::Default();
    game.game_uid = joined_uid;
    game.game_type = GameType::Multiplayer;
    Act(GameAction::GameSettings, game);
    Act(GameAction::PlayerSettings,
        PlayerSettings{name, "", "", 1, characters, UserDeckData(*GameplayData::Get().share_deck)});
}

// Only the newest state is decoded, and only once: the exchange empties the buffer, so further
// calls return the same object until another state arrives. That next decoding replaces the
// object, so don't keep the pointer across calls. A state that cannot be decoded throws.
const Game* RawClient::GetState() {
    if (!undecoded_state.empty())
        state =
            NetworkTool::NetDeserialize<MsgRefreshAll>(std::exchange(undecoded_state, {})).value().game_data;
    return state.get();
}

int RawClient::Count(std::uint16_t code) const {
    return static_cast<int>(std::ranges::count(codes, code));
}

void RawClient::Receive(std::string_view message, ByteReader reader) {
    // Results pile up in order, while the two lists below each replace the one before.
    if (message == MessageName::kMatchmaking)
        results.push_back(NetworkTool::Read<MatchmakingResult>(reader).value());
    if (message == MessageName::kMatchmakingList)
        waiting = NetworkTool::Read<MatchmakingList>(reader);
    if (message == MessageName::kMatchList)
        matches = NetworkTool::Read<MatchList>(reader);
    if (message != MessageName::kRefresh)
        return;

    // The reads below follow the order of the fields in the message, and each moves the reader on.
    // For `Connected` that is the code, a flag, the seat if the flag is true, and then the state;
    // reading the rest any earlier would put the seat into the state's bytes.
    const auto code = codes.emplace_back(reader.Read<std::uint16_t>());
    if (code == GameAction::Connected && reader.Read<bool>())
        seat = reader.Read<int>();
    if (code == GameAction::Connected || code == GameAction::RefreshAll)
        undecoded_state.assign(reader.Rest().begin(), reader.Rest().end());
    if (code == GameAction::GameEnd)
        winner = reader.Read<int>();
    if (code == GameAction::ChatMessage)
        chat.push_back(NetworkTool::Read<MsgChat>(reader).value());
}

}  // namespace Vyrmane::Testing

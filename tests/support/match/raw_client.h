#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/game.h"
#include "net/messages.h"
#include "platform/event.h"
#include "platform/udp_transport.h"
#include "support/core/test_action.h"

namespace Vyrmane::Testing {

/// A peer with a socket of its own that says whatever it is told to. It is polled with the app's frames, so
/// one process can hold a server and any number of these.
class RawClient : public Tracked {
public:
    RawClient(std::uint16_t port, std::string name, std::string user_id = {});

    bool IsConnected() const { return transport.IsConnectedClient(); }
    void Quit() { transport.Shutdown(); }

    template <class... Values>
    void Send(std::string_view message, const Values&... values) {
        ByteWriter writer;
        WriteValues(writer, values...);
        SendBytes(message, writer.View());
    }

    template <class... Payload>
    void Act(std::uint16_t code, const Payload&... payload) {
        Send(MessageName::kAction, code, payload...);
    }

    void SendBytes(std::string_view message, ByteView bytes);
    void Play(const TestAction& action);
    void Join(const std::string& game_uid, int seats = 2, bool observer = false);
    /// Sends the match's settings and the seat's, with the content's share deck.
    void GetReady(const UserDeckData& characters = {});

    /// The last state received, decoded on demand; null before the first.
    const Game* GetState();
    int Count(std::uint16_t code) const;

    const std::string name;
    const std::string user_id;
    std::optional<int> seat;  ///< From the last answer to `Join`.
    std::optional<int> winner;
    std::vector<std::uint16_t> codes;
    std::vector<MsgChat> chat;
    std::vector<MatchmakingResult> results;
    std::optional<MatchmakingList> waiting;
    std::optional<MatchList> matches;

private:
    void Receive(std::string_view message, ByteReader reader);

    std::string joined_uid;
    Bytes undecoded_state;
    std::shared_ptr<Game> state;
    UdpTransport transport;
};

}  // namespace Vyrmane::Testing

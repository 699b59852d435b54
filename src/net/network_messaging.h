#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/network_tool.h"
#include "platform/udp_transport.h"

namespace Vyrmane {

class VyrNetwork;

/// Whom a message is for: one id, or a list.
struct Recipients {
    Recipients(ClientId id) : ids{id} {}
    Recipients(std::vector<ClientId> ids) : ids(std::move(ids)), is_list(true) {}

    std::vector<ClientId> ids;
    bool is_list = false;
};

/// Named messages, with one handler for each name. All of them arrive reliably and in the order of sending.
///
/// Offline, a message to this process runs its handler inside the send, so a handler must accept being called
/// from within another component's send.
class NetworkMessaging {
public:
    /// The reader is valid only during the call.
    using Handler = std::function<void(ClientId sender, ByteReader& reader)>;

    explicit NetworkMessaging(VyrNetwork& network) : network(network) {}
    static NetworkMessaging& Get();

    /// Replaces any earlier handler of the name. It stays across disconnects, and ends with its owner.
    void ListenMsg(std::string_view name, const Tracked* owner, Handler handler);

    template <class Owner, class Class>
    void ListenMsg(std::string_view name, Owner* owner, void (Class::*handler)(ClientId, ByteReader&)) {
        ListenMsg(name, owner, std::bind_front(handler, owner));
    }

    void UnListenMsg(std::string_view name);

    /// A writer that overflowed is logged and not sent.
    void Send(std::string_view name, const Recipients& to, const ByteWriter& writer);
    void SendAll(std::string_view name, const ByteWriter& writer) { Send(name, ClientList(), writer); }

    /// An "action" or "refresh": the code, then its payload if it has one.
    template <class... Payload>
    void SendCoded(std::string_view name, const Recipients& to, std::uint16_t code,
                   const Payload&... payload) {
        ByteWriter writer = NetworkTool::MakeWriter(kCodedInitialBytes);
        WriteValues(writer, code, payload...);
        Send(name, to, writer);
    }

    // One value as a whole message. Only a server may send these to a list or to all.

    template <Record T>
    void SendObject(std::string_view name, const Recipients& to, const T& record) {
        SendValues(name, to, record);
    }
    void SendEmpty(std::string_view name, const Recipients& to) { SendValues(name, to); }
    void SendBytes(std::string_view name, const Recipients& to, ByteView bytes);
    void SendString(std::string_view name, const Recipients& to, const std::string& text) {
        SendValues(name, to, text);
    }
    void SendInt(std::string_view name, const Recipients& to, std::int32_t value) {
        SendValues(name, to, value);
    }
    void SendUInt64(std::string_view name, const Recipients& to, std::uint64_t value) {
        SendValues(name, to, value);
    }
    void SendFloat(std::string_view name, const Recipients& to, float value) { SendValues(name, to, value); }

    template <Record T>
    void SendObjectAll(std::string_view name, const T& record) {
        SendObject(name, ClientList(), record);
    }
    void SendEmptyAll(std::string_view name) { SendEmpty(name, ClientList()); }
    void SendBytesAll(std::string_view name, ByteView bytes) { SendBytes(name, ClientList(), bytes); }
    void SendStringAll(std::string_view name, const std::string& text) {
        SendString(name, ClientList(), text);
    }
    void SendIntAll(std::string_view name, std::int32_t value) { SendInt(name, ClientList(), value); }
    void SendUInt64All(std::string_view name, std::uint64_t value) { SendUInt64(name, ClientList(), value); }
    void SendFloatAll(std::string_view name, float value) { SendFloat(name, ClientList(), value); }

    /// On an online server: sends a received payload on, whole, however much of it has been read.
    void Forward(std::string_view name, const Recipients& to, const ByteReader& received);
    /// To everyone but its source and this process.
    void ForwardAll(std::string_view name, ClientId source, const ByteReader& received);

    bool IsOnline() const;
    bool IsServer() const;
    ClientId ClientID() const;
    static ClientId ServerID() { return kServerId; }
    std::vector<ClientId> ClientList() const;

private:
    friend class VyrNetwork;

    static constexpr size_t kCodedInitialBytes = 128;
    static constexpr size_t kValueInitialBytes = 256;

    struct Listener {
        std::shared_ptr<const bool> owner_alive;
        Handler handler;
    };

    template <class... Values>
    void SendValues(std::string_view name, const Recipients& to, const Values&... values) {
        if (to.is_list && !IsServer())
            return;
        ByteWriter writer = NetworkTool::MakeWriter(kValueInitialBytes);
        WriteValues(writer, values...);
        Send(name, to, writer);
    }

    void Receive(ClientId sender, std::string_view name, ByteView payload) const;

    VyrNetwork& network;
    std::map<std::string, Listener, std::less<>> msg_dict;
};

}  // namespace Vyrmane

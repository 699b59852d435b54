#include "net/network_messaging.h"

#include <algorithm>

#include "net/vyr_network.h"

namespace Vyrmane {

NetworkMessaging& NetworkMessaging::Get() {
    return VyrNetwork::Get().Messaging();
}

void NetworkMessaging::ListenMsg(std::string_view name, const Tracked* owner, Handler handler) {
    msg_dict[std::string(name)] = {owner->LifeFlag(), std::move(handler)};
}

void NetworkMessaging::UnListenMsg(std::string_view name) {
    msg_dict.erase(std::string(name));
}

void NetworkMessaging::Receive(ClientId sender, std::string_view name, ByteView payload) const {
    const auto listener = msg_dict.find(name);
    if (listener == msg_dict.end() || !*listener->second.owner_alive)
        return;
    // A copy, because the handler may replace or remove itself.
    const Handler handler = listener->second.handler;
    ByteReader reader(payload);
    handler(sender, reader);
}

void NetworkMessaging::Send(std::string_view name, const Recipients& to, const ByteWriter& writer) {
    if (!NetworkTool::CheckWritten(writer))
        return;
    if (IsOnline())
        network.Library().Send(name, to.ids, writer.View());
    else if (network.IsActive() && std::ranges::find(to.ids, ClientID()) != to.ids.end())
        Receive(ClientID(), name, writer.View());
}

void NetworkMessaging::SendBytes(std::string_view name, const Recipients& to, ByteView bytes) {
    if (to.is_list && !IsServer())
        return;
    ByteWriter writer = NetworkTool::MakeWriter(bytes.size());
    writer.WriteBytes(bytes);
    Send(name, to, writer);
}

void NetworkMessaging::Forward(std::string_view name, const Recipients& to, const ByteReader& received) {
    if (IsServer() && IsOnline())
        SendBytes(name, to, received.Whole());
}

void NetworkMessaging::ForwardAll(std::string_view name, ClientId source, const ByteReader& received) {
    std::vector<ClientId> others = ClientList();
    std::erase_if(others, [&](ClientId id) { return id == source || id == ClientID(); });
    Forward(name, std::move(others), received);
}

bool NetworkMessaging::IsOnline() const {
    return network.IsOnline();
}

bool NetworkMessaging::IsServer() const {
    return network.IsServer();
}

ClientId NetworkMessaging::ClientID() const {
    return network.ClientID();
}

std::vector<ClientId> NetworkMessaging::ClientList() const {
    return network.GetClientsIds();
}

}  // namespace Vyrmane

#pragma once

#include <memory>

#include "platform/instances.h"
#include "server/server_front.h"

namespace Vyrmane::Server {

/// The server of a match that this device hosts: solo, adventure or peer to peer. For any other it stays
/// idle. It only listens; `GameClient` starts the network.
class ServerManagerLocal : public ServerFront, public Single<ServerManagerLocal> {
public:
    ServerManagerLocal();
    ~ServerManagerLocal() override;

    /// Null while idle.
    GameServer* GetServer() const { return server.get(); }

protected:
    void Start() override;
    void Update() override;

    virtual void StartServer();
    virtual void ReceiveConnectPlayer(ClientId client_id, ByteReader& reader);
    void ReceiveDisconnectPlayer(const ClientData& client) override;
    virtual void ReceiveGameAction(ClientId client_id, ByteReader& reader);

private:
    void LoadPendingSnapshot();

    std::unique_ptr<GameServer> server;
};

}  // namespace Vyrmane::Server

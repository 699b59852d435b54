#pragma once

#include <string>

#include "platform/udp_transport.h"

namespace Vyrmane::Server {

/// One connection as a server sees it. The texts are empty until it introduces itself.
struct ClientData {
    explicit ClientData(ClientId id) : client_id(id) {}

    ClientId client_id;
    std::string user_id;
    std::string username;
    std::string game_uid;
};

}  // namespace Vyrmane::Server

#pragma once

#include <cstdint>
#include <string>

#include "core/content/enums.h"
#include "platform/record.h"

namespace Vyrmane {

/// Where the game server and the web backend are, and which play and account modes apply.
struct NetworkData {
    std::string url = "127.0.0.1";  ///< Host of the game server.
    uint16_t port = 7777;
    std::string api_url;  ///< Host and path of the web backend, without the scheme.
    bool api_https = false;
    SoloType solo_type = SoloType::Offline;
    AuthenticatorType auth_type = AuthenticatorType::LocalSave;
    std::string ip_echo_url;  ///< A service that answers with the caller's public address.
    VYR_RECORD(NetworkData, url, port, api_url, api_https, solo_type, auth_type, ip_echo_url)

    /// Read from "content/network.json" on first use and reset with the other services. Flags and tests
    /// override its fields.
    static NetworkData& Get();
};

}  // namespace Vyrmane

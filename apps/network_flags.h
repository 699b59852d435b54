#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "core/content/network_data.h"

namespace Vyrmane {

/// The flags that override the authored network settings, for the game and the server alike.
struct NetworkFlags {
    void Describe(CLI::App& cli) {
        cli.add_option("--port", port, "The UDP port of the match server")->check(CLI::Range(1, 65535));
        cli.add_option("--accounts", accounts, "Accounts in local files, or on the web backend")
            ->check(CLI::IsMember({"local", "api"}));
        cli.add_option("--api-url", api_url,
                       "The web backend: HOST[:PORT][/PATH], or a URL with http:// or https://");
    }

    /// Call it once the app exists, and before the network is first used.
    void Apply() const {
        NetworkData& network = NetworkData::Get();
        if (port != 0)
            network.port = port;
        if (!accounts.empty())
            network.auth_type = accounts == "api" ? AuthenticatorType::Api : AuthenticatorType::LocalSave;
        if (!api_url.empty())
            network.api_url = api_url;
        for (const std::string_view scheme : {"http://", "https://"}) {
            if (api_url.starts_with(scheme)) {
                network.api_url = api_url.substr(scheme.size());
                network.api_https = scheme == "https://";
            }
        }
    }

    std::uint16_t port = 0;
    std::string accounts;
    std::string api_url;
};

}  // namespace Vyrmane

// The game.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/content/network_data.h"
#include "display/display.h"
#include "display/view.h"
#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

struct Flags {
    std::string scene = "LoginMenu";
    std::string data_dir;
    std::string server;
    std::uint16_t port = 0;
    std::string api_url;
    std::string accounts;
    std::pair<int, int> size;
};

void Describe(CLI::App& cli, Flags& flags) {
    const auto scenes = Display::ListScenes();
    cli.set_version_flag("--version", std::string(App::GetVersion()));
    cli.add_option("--scene", flags.scene, "The scene to open")
        ->check(CLI::IsMember(scenes).description(""))
        ->capture_default_str();
    cli.add_option("--data-dir", flags.data_dir, "The folder for accounts, settings and snapshots");
    cli.add_option("--server", flags.server, "The host of the match server");
    cli.add_option("--port", flags.port, "The port of the match server")->check(CLI::Range(1, 65535));
    cli.add_option("--api-url", flags.api_url, "The web backend, such as https://example.org/api");
    cli.add_option("--accounts", flags.accounts, "Where accounts are kept")
        ->check(CLI::IsMember({"local", "api"}));
    cli.add_option("--size", flags.size, "The window's size, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, Texture::kMaxSidePixels).description(""))
        ->type_name("WxH");
    cli.footer(fmt::format("Scenes: {}", fmt::join(scenes, ", ")));
}

/// An address without a scheme keeps the authored one.
void SetApiAddress(NetworkData& network, std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) {
            network.api_https = scheme == "https://";
            address.remove_prefix(scheme.size());
        }
    }
    network.api_url = address;
}

void Override(NetworkData& network, const Flags& flags) {
    if (!flags.server.empty())
        network.url = flags.server;
    if (flags.port != 0)
        network.port = flags.port;
    if (!flags.api_url.empty())
        SetApiAddress(network, flags.api_url);
    if (!flags.accounts.empty())
        network.auth_type = flags.accounts == "api" ? AuthenticatorType::Api : AuthenticatorType::LocalSave;
}

int Play(const Flags& flags) {
    App app({.data_dir = flags.data_dir});
    Override(NetworkData::Get(), flags);
    if (const auto opened = Display::Open({.width = flags.size.first, .height = flags.size.second});
        !opened) {
        Log::Error("{}", opened.error);
        return EXIT_FAILURE;
    }
    try {
        return Scenes::Get().Load(flags.scene) ? app.Run() : EXIT_FAILURE;
    } catch (const SceneError& fault) {
        Log::Error("{}", fault.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace Vyrmane

int main(int argc, char** argv) {
    CLI::App cli("Vyrmane, a collectible card game for two players", "vyrmane");
    Vyrmane::Flags flags;
    Vyrmane::Describe(cli, flags);
    CLI11_PARSE(cli, argc, argv);
    return Vyrmane::Play(flags);
}

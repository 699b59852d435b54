// The game.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "admin/android_debug_log_console.h"
#include "admin/card_exporter.h"
#include "admin/game_snapshot_ui.h"
#include "core/content/network_data.h"
#include "display/display.h"
#include "display/view.h"
#include "menu/hub/placeholder_ads.h"
#include "net/vyr_network.h"
#include "network_flags.h"
#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

// Tested with a plain if, so the debug calls must compile in every build, whichever value the
// macro has.
constexpr bool kDebugTools = VYRMANE_DEBUG_TOOLS;

struct Flags {
    std::string scene = "LoginMenu";
    std::string data_dir;
    std::string server;
    std::string export_dir;
    NetworkFlags network;
    // Both sides stay 0 unless --size is given. The flag itself accepts nothing below 1, so 0 can
    // only mean that no size was chosen.
    std::pair<int, int> size;
};

// The options keep references to the fields of flags, which must therefore outlive the parse.
void Describe(CLI::App& cli, Flags& flags) {
    const auto scenes = Display::ListScenes();
    cli.set_version_flag("--version", std::string(App::GetVersion()));
    // The check's own description is blanked, as the footer already lists the scenes.
    cli.add_option("--scene", flags.scene, "The scene to open")
        ->check(CLI::IsMember(scenes).description(""))
        ->capture_default_str();
    cli.add_option("--data-dir", flags.data_dir, "The folder for accounts, settings and snapshots");
    cli.add_option("--server", flags.server, "The host of the match server");
    flags.network.Describe(cli);
    cli.add_option("--export-dir", flags.export_dir, "Where the scene CardExporter writes its pictures");
    // The x splits the value into the pair, and the range applies to each side: 1280x720 becomes
    // 1280 and 720.
    cli.add_option("--size", flags.size, "The window's size, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, Texture::kMaxSidePixels).description(""))
        ->type_name("WxH");
    cli.footer(fmt::format("Scenes: {}", fmt::join(scenes, ", ")));
}

// The order matters: the app exists before the network settings are overridden, those are final
// before the network is first used, and the window, the export folder and the debug tools are
// ready before the first scene loads.
int Play(const Flags& flags) {
    App app({.data_dir = flags.data_dir});
    flags.network.Apply();
    if (!flags.server.empty())
        NetworkData::Get().url = flags.server;
    VyrNetwork::Get();  // brings the authenticator, which every scene expects
    AdSdk::Install(std::make_unique<UI::PlaceholderAds>());
    if (const auto opened = Display::Open({.width = flags.size.first, .height = flags.size.second});
        !opened) {
        Log::Error("{}", opened.error);
        return EXIT_FAILURE;
    }
    CardExporter::ExportPath() = flags.export_dir;
    if (kDebugTools) {
        DebugTools::AndroidDebugLogConsole::Init();
        DebugTools::GameSnapshotBootstrap::Init();
    }
    try {
        // A scene can fail in two ways, by a false result or by a SceneError, and both end the
        // process with a failure code.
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

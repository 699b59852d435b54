#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace Vyrmane {

struct DisplayOptions {
    /// The window's size; 0 for the one chosen in the settings, or else one that suits the monitor.
    int width = 0;
    int height = 0;
    /// Lays scenes out and takes input, but needs no display and draws only when a picture is asked for.
    bool headless = false;
};

namespace Display {

/// Begins each line that the display, Qt or a scene file logs.
inline constexpr std::string_view kLogPrefix = "[Display] ";

/// Opens the app's window, which lives until the app ends, and registers every scene file with `Scenes`.
Result<> Open(DisplayOptions options = {});

/// The names of `assets/scenes/*.qml`. Needs no app.
std::vector<std::string> ListScenes();

/// The names of the files at any depth under `assets/scenes/templates`, such as "fx/HitSlash".
std::vector<std::string> ListTemplates();

}  // namespace Display
}  // namespace Vyrmane

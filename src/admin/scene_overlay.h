#pragma once

#include <string_view>

#include "display/view.h"
#include "platform/scenes.h"

namespace Vyrmane::DebugTools {

/// Puts a template over everything else in the current scene; nothing when the scene has no window.
inline void AddSceneOverlay(std::string_view name) {
    constexpr int kTopmost = 10'000;
    for (const auto& root : Scenes::Get().GetRoots()) {
        if (Widget* scene = root->Find<Widget>()) {
            Instantiate(name, scene).SetSortingOrder(kTopmost);
            return;
        }
    }
}

}  // namespace Vyrmane::DebugTools

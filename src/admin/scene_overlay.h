#pragma once

#include <string_view>

#include "display/view.h"
#include "platform/scenes.h"

namespace Vyrmane::DebugTools {

/// Above everything of the scenes themselves.
inline constexpr int kOverlayOrder = 10'000;

/// Puts a template over everything else in the current scene, and over overlays of a lower `order`; nothing
/// when the scene has no window.
inline void AddSceneOverlay(std::string_view name, int order = kOverlayOrder) {
    for (const auto& root : Scenes::Get().GetRoots()) {
        if (Widget* scene = root->Find<Widget>()) {
            Instantiate(name, scene).SetSortingOrder(order);
            return;
        }
    }
}

}  // namespace Vyrmane::DebugTools

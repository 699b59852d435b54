#pragma once

#include <string>

#include "platform/scenes.h"

namespace Vyrmane::SceneNav {

/// Replaces the current scene at the end of the frame.
inline void GoTo(const std::string& scene) {
    Scenes::Get().Load(scene);
}

inline std::string GetCurrentScene() {
    return Scenes::Get().GetCurrent();
}

inline void RestartLevel() {
    GoTo(GetCurrentScene());
}

inline bool DoSceneExist(const std::string& scene) {
    return Scenes::Get().Exists(scene);
}

}  // namespace Vyrmane::SceneNav

#pragma once

#include <string>

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The curtain between scenes.
class BlackPanel : public UIPanel, public Single<BlackPanel> {
public:
    /// Darkens the screen, fades the music out and then loads the scene.
    Task<> FadeToRun(std::string scene);
};

}  // namespace Vyrmane::UI

/*
 * Shows the panel and starts the music fade, then waits one second before asking for the next
 * scene.
 */
#include "ui/black_panel.h"

#include "audio/audio_tool.h"
#include "tools/scene_nav.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(BlackPanel);

Task<> BlackPanel::FadeToRun(std::string scene) {
    constexpr double kFadeSeconds = 1;
    Show();
    AudioTool::Get().FadeOutMusic("music");
    co_await Seconds(kFadeSeconds);
    SceneNav::GoTo(scene);
}

}  // namespace Vyrmane::UI

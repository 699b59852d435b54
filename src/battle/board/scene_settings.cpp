/*
 * When the view starts, it hands the sounds named on its own node to the audio tool; only the
 * music is asked to loop, and it is set quieter than the ambience.
 */
#include "battle/board/scene_settings.h"

#include "audio/audio_tool.h"

namespace Vyrmane::Client {
namespace {

constexpr float kMusicVolume = 0.3F;
constexpr float kAmbienceVolume = 0.5F;

}  // namespace

VYR_BEHAVIOUR(SceneSettings);

void SceneSettings::Start() {
    AudioTool& audio = AudioTool::Get();
    audio.PlaySFX("game_sfx", Authored("start_audio", ""));
    audio.PlayMusic("music", Node().GetList("game_music"), kMusicVolume, /*loop=*/true);
    audio.PlaySFX("ambience", Node().GetList("game_ambience"), kAmbienceVolume);
}

}  // namespace Vyrmane::Client

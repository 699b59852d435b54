#pragma once

#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane::Client {

/// Starts an arena's sounds: its `start_audio`, one of its `game_music` and one of its `game_ambience`.
class SceneSettings : public View, public Single<SceneSettings> {
protected:
    void Start() override;
};

}  // namespace Vyrmane::Client

#pragma once

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/avatar_ui.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The result of the match, with the rewards counting up once they are known.
class EndGamePanel : public UIPanel, public Single<EndGamePanel> {
public:
    /// `winner` is a seat, or -1 for a draw.
    void ShowEnd(int winner);
    void OnClickQuit();

protected:
    void Awake() override;
    void Update() override;

private:
    /// A reward's line, and the number that runs up in it.
    struct Counter {
        Text* text = nullptr;
        float shown = 0;
        int target = 0;

        void Advance(float per_second, std::string_view unit);
    };

    void ShowPlayers(int winner);
    Task<> RequestRewards();
    void SetRewards(int reward_coins, int reward_xp);

    Text* winner_text = nullptr;
    Widget* winner_glow = nullptr;
    Text* player_name = nullptr;
    Text* other_name = nullptr;
    AvatarUI* player_avatar = nullptr;
    AvatarUI* other_avatar = nullptr;
    Counter coins;
    Counter xp;
    bool reward_loaded = false;
    float timer = 0;  ///< Seconds since the rewards were last asked for.
};

}  // namespace Vyrmane::UI

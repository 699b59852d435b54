#pragma once

#include <string>
#include <string_view>

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane {
class Game;
}

namespace Vyrmane::UI {

/// The controller of the battle scene's overlay: turn number, timer, end-turn button and menu. It also
/// decides when the prompts and the loading and lost-connection panels show.
class GameUI : public View, public Single<GameUI> {
public:
    void OnClickNextTurn();
    void OnClickMenu() { menu_panel->Show(); }
    void OnClickBack() { menu_panel->Hide(); }
    /// Resigns an online match that is still running; otherwise leaves for the menu.
    void OnClickQuit();
    void OnClickRestart();
    void OnClickSwapObserve();

    /// Whether the card picker or the end-of-match panel covers the board.
    static bool IsUIOpened();
    static bool IsOverUI() { return Hits::IsOverUI(); }
    static bool IsOverUILayer(std::string_view layer) { return Hits::IsOverLayer(layer); }
    static bool IsOverRectTransform(const Widget& rect) { return Hits::IsOver(rect); }
    static Vec2 MouseToRectPos(const Widget& rect, Vec2 screen) { return rect.ScreenToLocal(screen); }
    /// The camera is orthographic, so the point is the same at every distance.
    static Vec2 MouseToWorld(Vec2 screen) { return Camera::ScreenToWorld(screen); }
    /// 1234567 gives "1,234,567".
    static std::string FormatNumber(int value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnNewTurn();
    void RefreshMenu();
    void RefreshEndTurn(const Game& game, bool your_turn);
    void RefreshTimer(Game& game);
    void RefreshPrompts(const Game& game);
    Task<> QuitRoutine(std::string scene);

    UIPanel* menu_panel = nullptr;
    Button* quit_btn = nullptr;
    Button* swap_button = nullptr;
    Button* end_turn_button = nullptr;
    Text* turn_count = nullptr;
    Text* turn_timer = nullptr;
    Widget* timeout_animator = nullptr;
    std::string timeout_audio;

    float selector_timer = 0;  ///< Seconds since a prompt was last shown or hidden.
    float end_turn_timer = 0;  ///< Seconds since the end-turn button was last pressed.
    int prev_time_val = 0;
    bool quitting = false;
};

}  // namespace Vyrmane::UI

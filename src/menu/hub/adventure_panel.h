/*
 * Declares the adventure screen, a panel with one shared instance that keeps pointers to its level
 * buttons. Each button points at one piece of level data and has labels, a deck preview and a
 * completion widget of its own.
 */
#pragma once

#include <vector>

#include "core/content/level_data.h"
#include "menu/hub/deck_display.h"
#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The button of one adventure level, named by the authored `level`.
class LevelUI : public View {
public:
    void SetLevel(const LevelData* value);
    void RefreshLevel();
    void Hide() { SetActive(false); }
    void OnClick();

protected:
    void Awake() override;

private:
    // Starts null, so the button stands for no level until one is set.
    const LevelData* level = nullptr;
    Text* title = nullptr;
    Text* subtitle = nullptr;
    Text* reward = nullptr;
    DeckDisplay* deck = nullptr;
    Widget* completed = nullptr;
};

class AdventurePanel : public UIPanel, public Single<AdventurePanel> {
public:
    void Show(bool instant = false) override;
    void RefreshLevels();

protected:
    void Awake() override;

private:
    std::vector<LevelUI*> level_uis;
};

}  // namespace Vyrmane::UI

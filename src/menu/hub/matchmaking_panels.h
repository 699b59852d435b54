#pragma once

#include <string>

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Covers the hub while a search runs.
class MatchmakingPanel : public UIPanel, public Single<MatchmakingPanel> {
public:
    void Show(bool instant = false) override;
    void SetCount(int players);
    void OnClickCancel();

protected:
    void Awake() override;
    void Update() override;

private:
    Text* text = nullptr;
    Text* players_txt = nullptr;
    Text* code_txt = nullptr;
};

/// A private match: two players who enter the same code meet.
class JoinCodePanel : public UIPanel, public Single<JoinCodePanel> {
public:
    void Show(bool instant = false) override;
    void OnClickRandomize();
    void OnClickJoinCode();
    const std::string& GetCode() const { return game_code; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasUsableCode() const;

    InputField* code_field = nullptr;
    Button* join_button = nullptr;
    std::string game_code;
};

}  // namespace Vyrmane::UI

#pragma once

#include <string>
#include <string_view>

#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane::UI {

/// The line that says why an action was refused. Its authored animation fades it out again.
class WarningText : public View, public Single<WarningText> {
public:
    void Show(std::string_view message);

    /// Does nothing in a scene without the line.
    static void ShowText(std::string_view message);
    static void ShowNoMana() { ShowText("没有足够的能量"); }
    static void ShowNotYourTurn() { ShowText("不是你的回合"); }
    static void ShowExhausted() { ShowText("没有更多行动力"); }
    static void ShowSpellImmune() { ShowText("魔法免疫"); }
    static void ShowInvalidTarget() { ShowText("无效的目标"); }

protected:
    void Awake() override;

private:
    Text* text = nullptr;
    std::string warning_audio;
};

}  // namespace Vyrmane::UI

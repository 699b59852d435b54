#pragma once

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Asks before the backend sells a web account's spare copies of every card.
class SellDuplicatePanel : public UIPanel, public Single<SellDuplicatePanel> {
public:
    void Show(bool instant = false) override;
    Task<> OnClickSell();

protected:
    void Awake() override;

private:
    Text* error = nullptr;
};

}  // namespace Vyrmane::UI

#pragma once

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The curtain between scenes.
class BlackPanel : public UIPanel, public Single<BlackPanel> {};

}  // namespace Vyrmane::UI

#include "ui/black_panel.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(BlackPanel);

}  // namespace Vyrmane::UI

/*
 * Feeds the flags behind IsHover from pointer events; a click on a node that refused the pointer
 * leaves no tap.
 */
#include "battle/overlay/hoverable.h"

namespace Vyrmane::UI {

void Hoverable::Awake() {
    PointerEvents& pointer = Node().Pointer();
    pointer.onEnter.Add(this, &Hoverable::OnEnterMouse);
    pointer.onExit.Add(this, &Hoverable::OnExitMouse);
    pointer.onClick.Add(this, [this] { tapped = entered; });
}

void Hoverable::Update() {
    tapped = tapped && Hits::IsOver(Node());
}

}  // namespace Vyrmane::UI

/*
 * Finds the widget and the scene objects that a behaviour asks for, and words the `SceneError` for
 * a node that is not there.
 */
#include "display/view.h"

#include <fmt/core.h>

namespace Vyrmane {

Widget& View::Node() const {
    if (!node)
        node = GetObject().Find<Widget>();
    if (!node)
        throw SceneError(fmt::format("\"{}\" has a view but is in no scene file", GetObject().GetName()));
    return *node;
}

void View::FailMissing(std::string_view name) const {
    // Without a name the lookup was for this very node, so only its kind can be wrong.
    if (name.empty())
        throw SceneError(Node().Describe() + ": not the kind of node that its behaviour needs");
    const char* fault = GetObject().FindChild(name) ? "is of the wrong kind" : "is missing";
    throw SceneError(fmt::format("{}: the required \"{}\" {}", Node().Describe(), name, fault));
}

const SceneObject* View::FindOutwards(std::string_view name) const {
    // Widens the search by one ancestor at a time, so a near match wins over a far one. An empty
    // name finds nothing.
    for (const SceneObject* scope = &GetObject(); scope && !name.empty(); scope = scope->GetParent()) {
        if (const SceneObject* found = scope->FindChild(name))
            return found;
    }
    return nullptr;
}

}  // namespace Vyrmane

#pragma once

#include <limits>

#include "display/view.h"

namespace Vyrmane::Client {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// Of the live views of a `Family` that `counts` accepts, the one nearest to a world position and closer than
/// `range`; the older of two that are equally near. Null when there is none.
template <class T, class Predicate>
T* FindNearest(Vec2 position, float range, Predicate counts) {
    T* nearest = nullptr;
    for (T* view : T::GetAll()) {
        if (!counts(*view))
            continue;
        if (const float distance = glm::distance(position, view->Node().GetWorldPosition());
            distance < range) {
            nearest = view;
            range = distance;
        }
    }
    return nearest;
}

}  // namespace Vyrmane::Client

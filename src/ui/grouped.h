#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/instances.h"

namespace Vyrmane::UI {

/// A family whose members act together with those of the same `group`.
template <class T>
class Grouped : public Family<T> {
public:
    using Family<T>::GetAll;

    static std::vector<T*> GetAll(std::string_view name) {
        std::vector<T*> all = GetAll();
        std::erase_if(all, [&](const T* member) { return member->group != name; });
        return all;
    }

    std::string group;
};

}  // namespace Vyrmane::UI

#pragma once

#include <vector>

namespace Vyrmane {

/// Two reusable lists, so that a chain of filters can read one and write the other without allocating.
template <class T>
class ListSwap {
public:
    /// The first list, emptied.
    std::vector<T>& Get() {
        swap1.clear();
        return swap1;
    }

    /// An emptied list that is not `list`.
    std::vector<T>& GetOther(const std::vector<T>& list) {
        std::vector<T>& other = &list == &swap1 ? swap2 : swap1;
        other.clear();
        return other;
    }

    void Clear() {
        swap1.clear();
        swap2.clear();
    }

private:
    std::vector<T> swap1;
    std::vector<T> swap2;
};

}  // namespace Vyrmane

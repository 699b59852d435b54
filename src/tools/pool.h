#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Vyrmane {

/// Reusable objects of one type. The pool owns them; once it is warm, nothing allocates.
template <class T>
class Pool {
public:
    /// An object as its last user left it.
    T* Create() {
        if (available.empty())
            available.push_back(objects.emplace_back(std::make_unique<T>()).get());
        in_use.push_back(available.back());
        available.pop_back();
        return in_use.back();
    }

    /// Gives an object back. The search starts at the newest, which is usually the one.
    void Dispose(T* object) {
        const auto place = std::find(in_use.rbegin(), in_use.rend(), object);
        if (place == in_use.rend())
            return;
        *place = in_use.back();
        in_use.pop_back();
        available.push_back(object);
    }

    void DisposeAll() {
        available.insert(available.end(), in_use.begin(), in_use.end());
        in_use.clear();
    }

    /// Destroys every object, those in use too.
    void Clear() {
        in_use.clear();
        available.clear();
        objects.clear();
    }

    const std::vector<T*>& GetAllActive() const { return in_use; }
    int Count() const { return static_cast<int>(in_use.size()); }
    int CountAvailable() const { return static_cast<int>(available.size()); }
    int CountCapacity() const { return static_cast<int>(objects.size()); }

private:
    std::vector<std::unique_ptr<T>> objects;
    std::vector<T*> in_use;
    std::vector<T*> available;
};

}  // namespace Vyrmane

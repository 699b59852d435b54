#pragma once

#include <vector>

namespace Vyrmane {

/// Keeps the list of live objects of a class, oldest first: `class BoardCard : ..., public
/// Family<BoardCard>`.
template <class T>
class Family {
public:
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    /// A copy, so members may be created while it is walked.
    static std::vector<T*> GetAll() {
        std::vector<T*> all;
        all.reserve(members.size());
        for (Family* member : members)
            all.push_back(static_cast<T*>(member));
        return all;
    }

    /// The oldest member that `matches`, or null.
    template <class Predicate>
    static T* FindFirst(Predicate matches) {
        for (Family* member : members) {
            if (matches(*static_cast<T*>(member)))
                return static_cast<T*>(member);
        }
        return nullptr;
    }

protected:
    Family() { members.push_back(this); }
    ~Family() { std::erase(members, this); }

private:
    static inline std::vector<Family*> members;
};

/// Gives a class that a scene holds once its `Get()`. That answers from construction on, so it does not
/// depend on the order in which behaviours wake.
template <class T>
class Single : public Family<T> {
public:
    /// The oldest live instance, or null.
    static T* Get() {
        return Family<T>::FindFirst([](const T&) { return true; });
    }

protected:
    Single() = default;
    ~Single() = default;
};

}  // namespace Vyrmane

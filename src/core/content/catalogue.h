#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vyrmane {

/// The process-wide store of one kind of definition. Only the loader writes to it, before any match or
/// search starts, so every thread may read it. Definitions never move.
template <class T>
class Catalogue {
public:
    static const std::vector<const T*>& All() { return list; }

    static const T* Find(std::string_view id) {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    }

    /// The definition's id must be final. An empty or repeated id is listed but cannot be looked up.
    static T& Add(std::shared_ptr<T> definition) {
        T& added = *owned.emplace_back(std::move(definition));
        list.push_back(&added);
        if (!added.id.empty()) {
            index.emplace(added.id, &added);
        }
        return added;
    }

    template <class Less>
    static void Sort(Less less) {
        std::stable_sort(list.begin(), list.end(), less);
    }

    static void Clear() {
        index.clear();
        list.clear();
        owned.clear();
    }

private:
    // shared_ptr remembers the real type, so a kind can have subclasses without a virtual destructor.
    static inline std::vector<std::shared_ptr<T>> owned;
    static inline std::vector<const T*> list;
    static inline std::unordered_map<std::string_view, const T*> index;
};

/// Base of the authored, read-only records. Their lists of references never hold null; a single reference
/// is null when it was left out or names nothing.
template <class T>
struct Definition {
    std::string id;

    /// Null for an unknown id.
    static const T* Get(std::string_view id) { return Catalogue<T>::Find(id); }
    static const std::vector<const T*>& GetAll() { return Catalogue<T>::All(); }

    /// A new list of the definitions that pass `test`, in catalogue order.
    template <class Test>
    static std::vector<const T*> GetAllWhere(Test test) {
        std::vector<const T*> passed;
        for (const T* definition : GetAll()) {
            if (test(*definition)) {
                passed.push_back(definition);
            }
        }
        return passed;
    }

    /// The first definition that passes `test`, or null.
    template <class Test>
    static const T* GetFirstWhere(Test test) {
        const auto found = std::ranges::find_if(GetAll(), [&](const T* each) { return test(*each); });
        return found == GetAll().end() ? nullptr : *found;
    }
};

/// How the match state names a definition: stored as its id, but copied and compared as a pointer, which is
/// what keeps cloning a state cheap and free of allocations.
template <class T>
class DefinitionId {
public:
    DefinitionId() = default;
    DefinitionId(const T* definition) : named(definition) {}

    operator const T*() const { return named; }
    const T* operator->() const { return named; }

    std::string_view ToText() const { return named ? std::string_view(named->id) : ""; }
    static DefinitionId FromText(std::string_view id) { return T::Get(id); }

private:
    const T* named = nullptr;
};

}  // namespace Vyrmane

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/camera.h"
#include "display/controls.h"
#include "display/graphics.h"
#include "display/widget.h"

namespace Vyrmane {

/// A fault in the game's own scene files, named by file and node. It ends the program, or fails the test.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds `assets/scenes/templates/<name>.qml` as the last child of `parent`. Its behaviours are awake on
/// return. Without a parent it goes into the scene's `World`, or else on top of the scene.
Widget& Instantiate(std::string_view name, Widget* parent = nullptr);

bool TemplateExists(std::string_view name);

/// A behaviour that sits on a node of a scene file. The pointers that it finds below itself stay valid for as
/// long as it lives, unless it destroys those objects itself.
class View : public Behaviour {
public:
    /// The widget of the node that this behaviour sits on.
    Widget& Node() const;

    void SetActive(bool value) { GetObject().SetActive(value); }
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    /// The handle or behaviour `T` of the nearest node of that name below this one, or without a name, of
    /// this node. Null when there is none.
    template <class T = Widget>
    T* Find(std::string_view name = {}) const {
        const SceneObject* object = name.empty() ? &GetObject() : GetObject().FindChild(name);
        return object ? object->Find<T>() : nullptr;
    }

    /// As `Find`, but never null: what is missing is a `SceneError`.
    template <class T = Widget>
    T* Require(std::string_view name = {}) const {
        T* found = Find<T>(name);
        if (!found)
            FailMissing(name);
        return found;
    }

    /// Every `T` at or below the named node (or this one), active or not, in the order of the file.
    template <class T>
    std::vector<T*> FindAll(std::string_view under = {}) const {
        return Require(under)->GetObject().FindAllInChildren<T>();
    }

    /// As `Find`, for a node anywhere in the scene; the nearest in the tree wins.
    template <class T = Widget>
    T* FindInScene(std::string_view name) const {
        const SceneObject* object = FindOutwards(name);
        return object ? object->Find<T>() : nullptr;
    }

    /// A value authored as a property of this node; the type is that of `fallback`.
    template <class T>
    auto Authored(const char* name, T fallback) const {
        return Node().Get(name, fallback);
    }

    /// Calls `handler`, a member function of `self` or any callable, at each click of the named button.
    template <class Self, class Handler>
    Button* BindButton(std::string_view name, Self* self, Handler handler) {
        Button* button = Require<Button>(name);
        button->onClick.Add(self, std::move(handler));
        return button;
    }

    /// Instantiates a template and gives the `T` of its root.
    template <class T = Widget>
    T* Instantiate(std::string_view name, Widget* parent = nullptr) const {
        Widget& root = Vyrmane::Instantiate(name, parent);
        T* found = root.GetObject().Find<T>();
        if (!found)
            throw SceneError(root.Describe() + ": the template lacks the behaviour that its user needs");
        return found;
    }

private:
    [[noreturn]] void FailMissing(std::string_view name) const;
    const SceneObject* FindOutwards(std::string_view name) const;

    mutable Widget* node = nullptr;
};

}  // namespace Vyrmane

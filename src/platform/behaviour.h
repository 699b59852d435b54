#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event.h"
#include "platform/handle.h"

namespace Vyrmane {

class SceneObject;

/// A piece of logic on a `SceneObject`. The frame loop calls its steps; see `App::Step` for their order.
class Behaviour : public Tracked {
public:
    virtual ~Behaviour() = default;

    SceneObject& GetObject() const { return *object; }

    /// A behaviour takes its per-frame steps while it is enabled and its object is active.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return running; }

protected:
    /// Once, when the object and everything built with it exist, whether or not it is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`, after every `Awake` of the scene.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame. Everything that is destroyed with this behaviour still exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scenes;

    void RefreshRunning();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;
};

/// A node of the scene's tree. It owns its children and its behaviours, and the scene owns the roots.
class SceneObject final : public Tracked {
public:
    /// Makes an object under `parent`, or a root of the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject();

    /// Ends this object and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

    /// Lets the root above this object survive scene changes.
    void KeepAcrossScenes();

    const std::string& GetName() const { return name; }
    SceneObject* GetParent() const { return parent; }
    void SetParent(SceneObject* new_parent);
    const std::vector<std::unique_ptr<SceneObject>>& GetChildren() const { return children; }

    /// The nearest descendant of that name, or null.
    SceneObject* FindChild(std::string_view child_name) const;

    void SetActive(bool value);
    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return active && (!parent || parent->IsActiveInHierarchy()); }

    /// Adds a behaviour. It wakes at once, or with the rest of a `Scenes::Build`.
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first behaviour of a type on this object, or null.
    template <class T>
    T* Find() const {
        for (const auto& behaviour : behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get()))
                return found;
        }
        return nullptr;
    }

    /// As `Find`, on this object and then on its ancestors.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// Every behaviour of a type on this object and below it, active or not, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        ForEachBehaviour([&](Behaviour& behaviour) {
            if (auto* found = dynamic_cast<T*>(&behaviour))
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* FindInChildren() const {
        const auto all = FindAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    Event<bool> onActiveChanged;  ///< Its own flag, whatever its ancestors are.

private:
    friend class Scenes;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    /// `visit` must not change the tree.
    void ForEachBehaviour(const std::function<void(Behaviour&)>& visit) const;
    void RefreshRunning();
    void ExpireAll();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    std::string name;
    SceneObject* parent = nullptr;
    bool active = true;
    bool kept = false;
    bool doomed = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<std::unique_ptr<SceneObject>> children;
};

/// The behaviours that scene files can attach by name.
namespace BehaviourRegistry {

using Factory = std::unique_ptr<Behaviour> (*)();

bool Register(std::string_view name, Factory factory);

/// Null for an unknown name.
std::unique_ptr<Behaviour> Create(std::string_view name);

std::vector<std::string> GetNames();

}  // namespace BehaviourRegistry
}  // namespace Vyrmane

/// In a behaviour's source file, inside its namespace: lets scene files attach it by its class name.
#define VYR_BEHAVIOUR(Type)                                                                          \
    [[maybe_unused]] static const bool k##Type##Registered = ::Vyrmane::BehaviourRegistry::Register( \
        #Type, []() -> std::unique_ptr<::Vyrmane::Behaviour> { return std::make_unique<Type>(); })

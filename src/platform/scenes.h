#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/event.h"

namespace Vyrmane {

/// The scenes of the program by name, and the objects of the one that is loaded.
class Scenes {
public:
    /// Creates the objects of a scene.
    using Builder = std::function<void()>;

    static Scenes& Get();

    void Register(std::string name, Builder builder);
    bool Exists(const std::string& name) const { return builders.contains(name); }
    std::vector<std::string> GetNames() const;

    /// Replaces the current scene at the end of the frame. An unknown name is logged and changes nothing.
    bool Load(const std::string& name);
    const std::string& GetCurrent() const { return current; }

    /// Runs `create`, then wakes the behaviours it added, in their order, so that each finds the others.
    void Build(const std::function<void()>& create);

    /// The oldest behaviour of a type, active or not, or null.
    template <class T>
    T* FindBehaviour() const {
        for (const auto& behaviour : behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.Get()))
                return found;
        }
        return nullptr;
    }

    /// The first root of that name, else the nearest such descendant of a root, or null.
    SceneObject* FindObject(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& GetRoots() const { return roots; }

    Event<const std::string&> onSceneLoaded;

private:
    friend class App;
    friend class SceneObject;

    void Adopt(Behaviour& behaviour);
    static void Wake(Behaviour& behaviour);

    void StartNew();
    void Update();
    void LateUpdate();
    void EndFrame();
    void Quit();

    void StepStarted(void (Behaviour::*step)());
    void DestroyRoots(bool include_kept);
    void DestroyDoomed();

    std::map<std::string, Builder> builders;
    std::string current;
    std::optional<std::string> next;

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Handle<Behaviour>> behaviours;  ///< In order of creation, which is the order of their steps.
    std::vector<Handle<SceneObject>> doomed;
    std::vector<Behaviour*>* sleeping = nullptr;  ///< Those added by the innermost `Build` in progress.
};

}  // namespace Vyrmane

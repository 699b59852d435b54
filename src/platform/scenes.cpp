#include "platform/scenes.h"

#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {

Scenes& Scenes::Get() {
    return App::Get().scenes;
}

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scenes::GetNames() const {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& [name, builder] : builders)
        names.push_back(name);
    return names;
}

bool Scenes::Load(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return false;
    }
    next = name;
    return true;
}

void Scenes::Build(const std::function<void()>& create) {
    std::vector<Behaviour*> added;
    auto* const outer = std::exchange(sleeping, &added);
    try {
        create();
    } catch (...) {
        sleeping = outer;
        throw;
    }
    sleeping = outer;
    if (outer) {
        outer->insert(outer->end(), added.begin(), added.end());
        return;
    }
    for (Behaviour* behaviour : added)
        Wake(*behaviour);
}

SceneObject* Scenes::FindObject(std::string_view name) const {
    for (const auto& root : roots) {
        if (root->GetName() == name)
            return root.get();
    }
    for (const auto& root : roots) {
        if (SceneObject* found = root->FindChild(name))
            return found;
    }
    return nullptr;
}

void Scenes::Adopt(Behaviour& behaviour) {
    behaviours.emplace_back(&behaviour);
    if (sleeping)
        sleeping->push_back(&behaviour);
    else
        Wake(behaviour);
}

void Scenes::Wake(Behaviour& behaviour) {
    behaviour.Awake();
    behaviour.awake = true;
    behaviour.RefreshRunning();
}

// Steps may add behaviours, so these loops go by index.

void Scenes::StartNew() {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i].Get();
        if (behaviour && behaviour->running && !std::exchange(behaviour->started, true))
            behaviour->Start();
    }
}

void Scenes::StepStarted(void (Behaviour::*step)()) {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i].Get();
        if (behaviour && behaviour->running && behaviour->started)
            (behaviour->*step)();
    }
}

void Scenes::Update() {
    StartNew();
    StepStarted(&Behaviour::Update);
}

void Scenes::LateUpdate() {
    StartNew();
    StepStarted(&Behaviour::LateUpdate);
}

void Scenes::EndFrame() {
    DestroyDoomed();
    if (!next)
        return;

    const std::string name = *std::exchange(next, std::nullopt);
    DestroyRoots(/*include_kept=*/false);
    current = name;
    Build(builders.at(name));
    onSceneLoaded.Raise(name);
    // So that the first picture of a scene is not drawn from its authored placeholders.
    StartNew();
}

void Scenes::Quit() {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i].Get())
            behaviour->OnApplicationQuit();
    }
    // The scene first: its objects may still call on the kept ones as they end.
    DestroyRoots(/*include_kept=*/false);
    DestroyRoots(/*include_kept=*/true);
}

void Scenes::DestroyRoots(bool include_kept) {
    // An OnDestroy may create objects, and those must go too.
    do {
        DestroyDoomed();
        for (const auto& root : roots) {
            if (include_kept || !root->kept)
                root->Destroy();
        }
    } while (!doomed.empty());
}

void Scenes::DestroyDoomed() {
    if (doomed.empty())
        return;

    // Everything hears OnDestroy before anything is freed, including what those calls destroy in turn.
    for (size_t i = 0; i < doomed.size(); ++i) {
        for (Behaviour* behaviour : doomed[i]->FindAllInChildren<Behaviour>()) {
            if (!std::exchange(behaviour->awake, false))
                continue;
            behaviour->RefreshRunning();
            behaviour->OnDestroy();
        }
    }

    std::vector<std::unique_ptr<SceneObject>> ended;
    for (const auto& object : std::exchange(doomed, {})) {
        if (!object)
            continue;
        ended.push_back(object->Detach());
        ended.back()->ExpireAll();
    }
    // In order, so that a child destroyed on its own goes before its parent.
    for (auto& object : ended)
        object.reset();
    std::erase_if(behaviours, [](const auto& behaviour) { return !behaviour; });
}

}  // namespace Vyrmane

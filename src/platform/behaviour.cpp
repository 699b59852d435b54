/*
 * Keeps the tree of scene objects and decides when their behaviours run. An object is owned by its
 * parent's `children` or, without a parent, by the roots in `Scenes`; `Siblings` picks that list
 * for creating, moving and detaching. A change of parent or active state goes down the tree
 * through `RefreshRunning`, which ends in `OnEnable` or `OnDisable`. `Destroy` only queues an
 * object, so it outlives the call.
 */
#include "platform/behaviour.h"

#include <algorithm>
#include <map>

#include "platform/scenes.h"
#include "platform/task.h"

namespace Vyrmane {
namespace {

// A static variable inside a function is made on first use, so `Register` also works while other
// static variables are being initialised.
auto& Factories() {
    static std::map<std::string, BehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}

Task<> DestroyLater(SceneObject& object, double seconds) {
    co_await Seconds(seconds);
    object.Destroy();
}

}  // namespace

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Behaviour::RefreshRunning() {
    const bool should_run = awake && enabled && object->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls `SetEnabled` compares with the new state.
    // Disabling a behaviour on an inactive object changes nothing here and calls no hook.
    if (std::exchange(running, should_run) == should_run)
        return;
    if (should_run)
        OnEnable();
    else
        OnDisable();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // Set before `Siblings` is asked, which chooses the owning list by it.
    object->parent = parent;
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

// `Detach` returns the owner of the child, which is dropped at once and so ends the child with all
// below it.
SceneObject::~SceneObject() {
    // The reverse of the order of building, so that nothing outlives what it was built on.
    while (!children.empty())
        children.back()->Detach();
    while (!behaviours.empty()) {
        const auto last = std::move(behaviours.back());
        behaviours.pop_back();
    }
}

void SceneObject::Destroy() {
    // A destructor may ask this of an object that is ending with it.
    if (!std::exchange(doomed, true) && *LifeFlag())
        Scenes::Get().doomed.emplace_back(this);
}

void SceneObject::DestroyAfter(double seconds) {
    DestroyLater(*this, seconds);
}

// Only the root is marked, so keeping a child keeps its whole tree.
void SceneObject::KeepAcrossScenes() {
    if (parent)
        parent->KeepAcrossScenes();
    else
        kept = true;
}

void SceneObject::SetParent(SceneObject* new_parent) {
    if (new_parent == parent)
        return;
    // Has to come before `parent` changes, because it looks in the old parent's list. `self` owns
    // the object in between.
    auto self = Detach();
    parent = new_parent;
    Siblings().push_back(std::move(self));
    RefreshRunning();
}

SceneObject* SceneObject::FindChild(std::string_view child_name) const {
    std::vector<const SceneObject*> queue{this};
    // Searches level by level, so a direct child is found before a deeper one of the same name. It
    // goes by index because `queue` grows on the way.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == child_name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) == value)
        return;
    // Raised for this object's own switch, even if an inactive parent means that no behaviour
    // starts or stops.
    onActiveChanged.Raise(value);
    RefreshRunning();
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
    added.object = this;
    Scenes::Get().Adopt(added);
    return added;
}

void SceneObject::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) const {
    for (const auto& behaviour : behaviours)
        visit(*behaviour);
    for (const auto& child : children)
        child->ForEachBehaviour(visit);
}

void SceneObject::RefreshRunning() {
    for (Behaviour* behaviour : FindAllInChildren<Behaviour>())
        behaviour->RefreshRunning();
}

void SceneObject::ExpireAll() {
    for (const auto& behaviour : behaviours)
        behaviour->Expire();
    for (const auto& child : children)
        child->ExpireAll();
    Expire();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Scenes::Get().roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    // The object must be in the list that its `parent` names, as the result is used unchecked.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

namespace BehaviourRegistry {

bool Register(std::string_view name, Factory factory) {
    // A name that is already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Behaviour> Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories())
        names.push_back(name);
    return names;
}

}  // namespace BehaviourRegistry
}  // namespace Vyrmane

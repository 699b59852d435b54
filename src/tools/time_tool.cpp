/*
 * Runs delayed callbacks as coroutines that a scene object owns. WaitFor and WaitUntil wrap their
 * wait in CallAfter and hand it to the current host, which holds it in routines until OnDestroy
 * stops whatever is left.
 */
#include "tools/time_tool.h"

namespace Vyrmane {
namespace {

Task<> CallAfter(Until wait, std::function<void()> callback) {
    co_await wait;
    if (callback)
        callback();
}

}  // namespace

TimeToolMono& TimeToolMono::Inst() {
    static Handle<TimeToolMono> instance;
    // A host that is being destroyed is replaced too, or a new routine would end with it.
    if (!instance || instance->GetObject().IsBeingDestroyed())
        instance = &SceneObject::Create("TimeTool").Add<TimeToolMono>();
    return *instance;
}

Task<> TimeToolMono::StartRoutine(Task<> routine) {
    // Dropping finished routines here keeps the list from growing with every wait.
    std::erase_if(routines, [](const Task<>& old) { return !old.IsPending(); });
    return routines.emplace_back(std::move(routine));
}

void TimeToolMono::OnDestroy() {
    for (const Task<>& routine : std::exchange(routines, {}))
        routine.Stop();
}

namespace TimeTool {

void WaitFor(float seconds, std::function<void()> callback) {
    StartRoutine(CallAfter(Seconds(seconds), std::move(callback)));
}

void WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    StartRoutine(CallAfter(Until(std::move(condition)), std::move(callback)));
}

Task<> StartRoutine(Task<> routine) {
    return TimeToolMono::Inst().StartRoutine(std::move(routine));
}

void StopRoutine(const Task<>& routine) {
    TimeToolMono::Inst().StopRoutine(routine);
}

Until Delay(int milliseconds) {
    // The division is in floating point: 250 gives 0.25, not 0.
    return RealSeconds(milliseconds / 1000.0);
}

}  // namespace TimeTool
}  // namespace Vyrmane

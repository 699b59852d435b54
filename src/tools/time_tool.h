#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/task.h"

namespace Vyrmane {

/// The hidden owner of `TimeTool`'s routines. It ends with its scene, and they end with it.
class TimeToolMono : public Behaviour {
public:
    /// The current scene's host, made on first use.
    static TimeToolMono& Inst();

    /// Ties a routine to this host. Returns it, as the handle to stop it by.
    Task<> StartRoutine(Task<> routine);
    void StopRoutine(const Task<>& routine) { routine.Stop(); }

protected:
    void OnDestroy() override;

private:
    std::vector<Task<>> routines;
};

/// Waiting, for code that has no behaviour of its own. Callbacks run in a later frame, and never after a
/// scene change; one that touches an object that can end sooner must hold it by `Handle`.
namespace TimeTool {

void WaitFor(float seconds, std::function<void()> callback);
void WaitUntil(std::function<bool()> condition, std::function<void()> callback);

Task<> StartRoutine(Task<> routine);
void StopRoutine(const Task<>& routine);

/// `co_await TimeTool::Delay(100)` waits in wall-clock time, across scene changes.
Until Delay(int milliseconds);

}  // namespace TimeTool
}  // namespace Vyrmane

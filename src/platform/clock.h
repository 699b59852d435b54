#pragma once

#include <cstdint>

namespace Vyrmane {

/// A moment as milliseconds since 1970-01-01 00:00:00 UTC.
using UnixMillis = std::int64_t;

/// The one source of time. It moves only between frames, by the step that `App::Step` is given.
namespace Clock {

/// Game time does not leap after a stall: one frame advances it by at most this much.
inline constexpr float kMaxDeltaSeconds = 1.0F / 3;

/// Game seconds that the current frame stands for.
float DeltaTime();

/// Game seconds since the start.
double Time();

/// Wall-clock seconds since the start.
double RealTime();

long FrameCount();

/// Time is stepped by hand, so it says nothing about how long another thread has had to work.
bool IsManual();

/// The date and time: the system's, or on a manual clock a fixed date plus `RealTime`.
UnixMillis UtcNow();

// For App.
void Reset(bool manual);
void Advance(double seconds);

}  // namespace Clock
}  // namespace Vyrmane

#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Vyrmane::Clock {
namespace {

constexpr UnixMillis kManualStart = 1'767'225'600'000;  // 2026-01-01

struct State {
    bool manual = false;
    float delta = 0;
    double time = 0;
    double real_time = 0;
    long frame = 0;
} state;

}  // namespace

float DeltaTime() {
    return state.delta;
}

double Time() {
    return state.time;
}

double RealTime() {
    return state.real_time;
}

long FrameCount() {
    return state.frame;
}

bool IsManual() {
    return state.manual;
}

UnixMillis UtcNow() {
    using namespace std::chrono;
    if (state.manual)
        return kManualStart + std::llround(state.real_time * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Reset(bool manual) {
    state = {.manual = manual};
}

void Advance(double seconds) {
    const double delta = std::min<double>(seconds, kMaxDeltaSeconds);
    state.delta = static_cast<float>(delta);
    state.time += delta;
    state.real_time += seconds;
    ++state.frame;
}

}  // namespace Vyrmane::Clock

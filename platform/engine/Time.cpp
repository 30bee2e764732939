/*
 * Static accessors that look up the current world on each call and read or write its TimeState.
 * With no world running, reads fall back to a default (the system clock for UtcNow) and setters do
 * nothing. The wall clock isn't ticked: it is a base instant plus the unscaled time since that
 * base was set.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {
namespace {
World::TimeState* T() {
  World* w = World::CurrentOrNull();
  return w ? &w->time() : nullptr;
}
}  // namespace

float Time::deltaTime() { return T() ? T()->deltaTime : 0.0f; }
float Time::unscaledDeltaTime() { return T() ? T()->unscaledDeltaTime : 0.0f; }
float Time::fixedDeltaTime() { return T() ? T()->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float s) {
  // Zero or less is ignored: World::Step takes this off its accumulator and would make no headway.
  if (T() && s > 0) T()->fixedDeltaTime = s;
}
double Time::time() { return T() ? T()->time : 0.0; }
double Time::unscaledTime() { return T() ? T()->unscaledTime : 0.0; }
double Time::realtimeSinceStartup() { return unscaledTime(); }
float Time::timeScale() { return T() ? T()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
  if (T()) T()->timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() { return T() ? T()->frameCount : 0; }

Time::Clock::time_point Time::UtcNow() {
  auto* t = T();
  if (!t) return Clock::now();
  auto elapsed = std::chrono::duration<double>(t->unscaledTime - t->clockBaseUnscaled);
  return t->clockBase + std::chrono::duration_cast<Clock::duration>(elapsed);
}

Time::Clock::time_point Time::LocalNow() { return UtcNow() + LocalOffset(); }

void Time::SetUtcNow(Clock::time_point now) {
  if (auto* t = T()) {
    // Both halves move together: set to 12:00 at unscaled 5, the clock reads 12:00:03 at unscaled
    // 8.
    t->clockBase = now;
    t->clockBaseUnscaled = t->unscaledTime;
  }
}

void Time::SetLocalOffset(std::chrono::minutes offset) {
  if (auto* t = T()) t->localOffset = offset;
}

std::chrono::minutes Time::LocalOffset() { return T() ? T()->localOffset : std::chrono::minutes{0}; }

}  // namespace engine

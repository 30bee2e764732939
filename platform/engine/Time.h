#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

/// Frame time as game code reads it. The world owns the values; tests drive them.
class Time {
 public:
  using Clock = std::chrono::system_clock;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Scaled seconds since the start.
  static double time();
  /// Unscaled seconds since the start.
  static double unscaledTime();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();

  /// Wall clock: the time the clock was set to plus the unscaled time since.
  static Clock::time_point UtcNow();
  /// UtcNow shifted by the local offset.
  static Clock::time_point LocalNow();
  /// Sets the wall clock (tests, the command line).
  static void SetUtcNow(Clock::time_point now);
  static void SetLocalOffset(std::chrono::minutes offset);
  static std::chrono::minutes LocalOffset();
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

/// Where threads outside the frame loop (the SDK stand-ins' workers) hand their results over.
/// While a world exists, each listener is called on the main thread at the start of every
/// frame, before the dispatcher drains, and finishes there what is due by then; so what such a
/// thread does reaches the game at a frame fixed by game time, never by the thread's timing.
class FrameGate {
 public:
  struct Stamp {
    int64_t frame = 0;          ///< the last frame started (0 before the first)
    double unscaledTime = 0.0;  ///< its unscaled game time
  };
  using Listener = std::function<void(const Stamp&)>;

  /// Thread-safe. Returns an id for Remove.
  static size_t Add(Listener listener);
  static void Remove(size_t id);
  /// True while a world exists, so handed-over work should wait for a frame. Thread-safe.
  static bool Running();
  /// Thread-safe.
  static Stamp Last();

  // The world's side.
  static void Attach();
  static void Detach();
  /// Calls every listener, in the order they were added.
  static void BeginFrame(int64_t frame, double unscaledTime);
};

}  // namespace engine

#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// Work posted from any thread (SDK callbacks, finished requests) that runs on the main
/// thread at the start of the next frame.
class MainThread {
 public:
  /// Thread-safe. The action runs in the dispatch step of a later frame, in posting order.
  static void Post(std::function<void()> action);
  /// Runs what is queued now; actions posted while draining wait for the next frame.
  static void Drain();
  static size_t Pending();
  /// Drops everything queued (a fresh world starts with an empty queue).
  static void Clear();
};

}  // namespace engine

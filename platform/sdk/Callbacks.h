#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace sdk {

/// Where a stand-in runs the callbacks it owes its caller.
enum class CallbackMode {
  Inline,  ///< on the caller's thread, before the call returns
  Worker,  ///< on the stand-in's own thread, like a device SDK (the default); while a world
           ///< runs, at the start of a frame fixed by game time, the frame waiting for it
  Held,    ///< queued until a test calls ReleaseHeld()
};

/// Runs one stand-in's callbacks the way its mode says. The stand-in never holds its own
/// lock while a callback runs, so callbacks may call back into it.
class CallbackQueue {
 public:
  CallbackQueue();
  /// Drops what has not started and joins the worker.
  ~CallbackQueue();
  CallbackQueue(const CallbackQueue&) = delete;
  CallbackQueue& operator=(const CallbackQueue&) = delete;

  void SetMode(CallbackMode mode);
  CallbackMode Mode() const;

  /// Runs `action` by the current mode. `delay` holds it back on the worker only; inline and
  /// held callbacks have no clock to wait on. While a world runs, a worker callback runs at the
  /// start of the first later frame at least `delay` of unscaled game time on, before that
  /// frame's dispatcher drains; with no world, after `delay` of wall time.
  void Deliver(std::function<void()> action,
               std::chrono::milliseconds delay = std::chrono::milliseconds::zero());

  /// Runs the callbacks held so far on the caller's thread, oldest first. Callbacks they
  /// deliver in turn stay held for the next release. Returns how many ran.
  size_t ReleaseHeld();
  size_t HeldCount() const;

  /// Blocks until the worker has nothing queued or running (callbacks waiting for a frame are
  /// not waited for). Returns at once on the worker.
  void WaitIdle();
  bool OnWorkerThread() const;

  /// Drops held and queued callbacks, joins the worker and goes back to Worker mode.
  /// Called from a callback on the worker, it only drops what is pending.
  void Reset();

 private:
  struct Gated {
    int64_t frame;  // the earliest frame
    double due;     // unscaled game time
    std::function<void()> action;
  };
  void Run(unsigned generation);
  void StopWorker(std::unique_lock<std::mutex>& lock);
  void StartWorker();
  /// At a frame's start: hands what is due to the worker and waits until it has run.
  void ReleaseDue(int64_t frame, double unscaledTime);
  bool ReleasedPending() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  CallbackMode mode_ = CallbackMode::Worker;
  std::deque<std::function<void()>> held_;
  // Ordered by due time, then by delivery order.
  // Ordered by due time, then by delivery order; callbacks released by a frame come first.
  std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> queued_;
  std::deque<Gated> gated_;  // waiting for a frame, in delivery order
  bool running_ = false;
  bool runningReleased_ = false;
  unsigned generation_ = 0;  // a worker whose generation is gone ends
  std::thread worker_;
  size_t gate_ = 0;  // our frame-gate listener
};

/// Puts every stand-in back to its starting state (joins their workers first).
void ResetAll();

}  // namespace sdk

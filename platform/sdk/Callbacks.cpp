/*
 * Routes each callback by mode: run at once, parked until released by hand, or given to a lazily
 * started worker thread. While a world runs, worker callbacks first wait in a gated list, and the
 * frame that finds them due moves them to the worker's time-ordered queue and blocks until they
 * have run. One mutex guards all the lists and flags, and it is released around every action so
 * that actions can call back in.
 */
#include "sdk/Callbacks.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/FrameGate.h"
#include "engine/Log.h"

namespace sdk {

namespace {
// The key of callbacks a frame has released: before any wall-clock one.
constexpr auto kReleased = std::chrono::steady_clock::time_point::min();
}  // namespace

CallbackQueue::CallbackQueue()
    : gate_(engine::FrameGate::Add([this](const engine::FrameGate::Stamp& s) { ReleaseDue(s.frame, s.unscaledTime); })) {}

CallbackQueue::~CallbackQueue() {
  // The listener captures `this`, so it is removed before any teardown, and before taking the
  // mutex that ReleaseDue also locks.
  engine::FrameGate::Remove(gate_);
  std::unique_lock lock(mutex_);
  queued_.clear();
  gated_.clear();
  held_.clear();
  StopWorker(lock);
}

void CallbackQueue::SetMode(CallbackMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

CallbackMode CallbackQueue::Mode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

void CallbackQueue::Deliver(std::function<void()> action, std::chrono::milliseconds delay) {
  if (!action) return;
  std::unique_lock lock(mutex_);
  switch (mode_) {
    case CallbackMode::Inline:
      lock.unlock();
      action();
      return;
    case CallbackMode::Held:
      held_.push_back(std::move(action));
      return;
    case CallbackMode::Worker:
      if (engine::FrameGate::Running()) {
        // Never this frame: the frame that releases it has not started yet.
        const auto last = engine::FrameGate::Last();
        // With the last frame at number 10 and time 2.0, a 500 ms delay gives frame 11 at the
        // earliest and a due time of 2.5.
        gated_.push_back({last.frame + 1, last.unscaledTime + std::chrono::duration<double>(delay).count(),
                          std::move(action)});
        return;
      }
      queued_.emplace(std::chrono::steady_clock::now() + delay, std::move(action));
      StartWorker();
      return;
  }
}

void CallbackQueue::StartWorker() {
  if (!worker_.joinable()) worker_ = std::thread([this, gen = generation_] { Run(gen); });
  wake_.notify_one();
}

void CallbackQueue::ReleaseDue(int64_t frame, double unscaledTime) {
  std::unique_lock lock(mutex_);
  bool released = false;
  // Due order, delivery order among equals: a stable pass over the delivery-ordered list.
  std::stable_sort(gated_.begin(), gated_.end(), [](const Gated& a, const Gated& b) { return a.due < b.due; });
  for (auto it = gated_.begin(); it != gated_.end();) {
    // The small tolerance absorbs rounding in the summed due time: 0.1 + 0.2 is slightly above
    // 0.3, yet counts as due at 0.3.
    if (it->frame <= frame && it->due <= unscaledTime + 1e-9) {
      // All released callbacks share one key, and a multimap keeps equal keys in insertion order,
      // so the sorted order survives.
      queued_.emplace(kReleased, std::move(it->action));
      it = gated_.erase(it);
      released = true;
    } else {
      ++it;
    }
  }
  if (!released) return;
  StartWorker();
  idle_.wait(lock, [this] { return !ReleasedPending(); });
}

// The released key is the smallest possible, so checking the front is enough. The flag covers an
// action already taken off the queue but not yet finished.
bool CallbackQueue::ReleasedPending() const {
  return runningReleased_ || (!queued_.empty() && queued_.begin()->first == kReleased);
}

size_t CallbackQueue::ReleaseHeld() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out ends the loop even if every action delivers another one.
    batch.swap(held_);
  }
  for (auto& action : batch) action();
  return batch.size();
}

size_t CallbackQueue::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

void CallbackQueue::WaitIdle() {
  std::unique_lock lock(mutex_);
  // The worker would wait for itself here, since `running_` stays true until its current action
  // returns.
  if (worker_.get_id() == std::this_thread::get_id()) return;
  idle_.wait(lock, [this] { return queued_.empty() && !running_; });
}

bool CallbackQueue::OnWorkerThread() const {
  std::lock_guard lock(mutex_);
  return worker_.joinable() && worker_.get_id() == std::this_thread::get_id();
}

void CallbackQueue::Reset() {
  std::unique_lock lock(mutex_);
  queued_.clear();
  gated_.clear();
  held_.clear();
  idle_.notify_all();
  if (worker_.joinable() && worker_.get_id() == std::this_thread::get_id()) return;
  StopWorker(lock);
  mode_ = CallbackMode::Worker;
}

void CallbackQueue::StopWorker(std::unique_lock<std::mutex>& lock) {
  if (!worker_.joinable() || worker_.get_id() == std::this_thread::get_id()) return;
  // A worker started with generation 0 leaves its loop once this becomes 1. The join happens off
  // the lock because Run must retake it to finish, and moving the handle out first leaves
  // `worker_` empty for a later start.
  ++generation_;
  wake_.notify_all();
  std::thread worker = std::move(worker_);
  lock.unlock();
  worker.join();
  lock.lock();
}

void CallbackQueue::Run(unsigned generation) {
  std::unique_lock lock(mutex_);
  while (generation == generation_) {
    if (queued_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto due = queued_.begin()->first;
    if (std::chrono::steady_clock::now() < due) {
      // Each wake-up goes back to the top and reads the front again, so a callback that arrives
      // with an earlier due time is not kept waiting behind this one.
      wake_.wait_until(lock, due);
      continue;
    }
    auto action = std::move(queued_.begin()->second);
    runningReleased_ = queued_.begin()->first == kReleased;
    queued_.erase(queued_.begin());
    running_ = true;
    lock.unlock();
    try {
      action();
    } catch (const std::exception& e) {
      // Nothing above the worker could catch it; say so rather than end the process.
      engine::Log::Error(std::string("sdk callback threw: ") + e.what());
    }
    action = nullptr;  // captured state dies off the lock too
    lock.lock();
    running_ = false;
    runningReleased_ = false;
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace sdk

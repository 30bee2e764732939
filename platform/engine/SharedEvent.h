#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace engine {

/// A multicast event that one thread may raise while handlers come and go on another (an ad
/// network's callback thread and the main thread). Handlers run in subscription order, with
/// no lock held, so a handler may subscribe, cancel itself or others, or raise again.
///
/// A handler cancelled before a raise begins is never called by it; one cancelled during a
/// raise on the same thread is not called after its cancellation. A raise already under way
/// on another thread may still call it once: listeners that must hear one answer only decide
/// that themselves (see the waterfall's attempt numbers).
template <class... Args>
class SharedEvent {
  struct Slot {
    std::function<void(Args...)> fn;
    std::atomic<bool> live{true};
    explicit Slot(std::function<void(Args...)> f) : fn(std::move(f)) {}
  };
  struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Slot>> slots;
  };

 public:
  SharedEvent() : state_(std::make_shared<State>()) {}
  SharedEvent(const SharedEvent&) = delete;
  SharedEvent& operator=(const SharedEvent&) = delete;

  /// Adds a handler; keep the connection for as long as the handler may be called. The
  /// connection may be cut on any thread, also from inside a handler.
  [[nodiscard]] Connection Subscribe(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(std::move(fn));
    {
      std::lock_guard lock(state_->mutex);
      state_->slots.push_back(slot);
    }
    std::weak_ptr<State> ws = state_;
    std::weak_ptr<Slot> wslot = slot;
    return Connection([ws, wslot] {
      auto sl = wslot.lock();
      if (!sl) return;
      sl->live.store(false);
      if (auto s = ws.lock()) {
        std::lock_guard lock(s->mutex);
        std::erase(s->slots, sl);
      }
    });
  }

  /// Calls every handler subscribed before this raise and still subscribed.
  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Slot>> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->slots;
    }
    for (auto& slot : snapshot)
      if (slot->live.load()) slot->fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t count() const {
    std::lock_guard lock(state_->mutex);
    return state_->slots.size();
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine

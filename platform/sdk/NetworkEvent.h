#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace sdk {

/// A stand-in network's event whose handlers stay for as long as their listener keeps the
/// connection (static SDK events, listener lists). Unlike engine::SharedEvent, cutting a
/// connection waits for a call of that handler under way on another thread, so a listener
/// that cuts its connection as it goes is never called once gone. Handlers run in
/// subscription order with no lock of the event held; a handler may subscribe, cut itself or
/// others, or raise again.
template <class... Args>
class NetworkEvent {
  struct Slot {
    explicit Slot(std::function<void(Args...)> f) : fn(std::move(f)) {}
    std::function<void(Args...)> fn;
    std::recursive_mutex calling;  // held while fn runs
    bool live = true;              // under `calling`
  };
  struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Slot>> slots;
  };

 public:
  NetworkEvent() : state_(std::make_shared<State>()) {}
  NetworkEvent(const NetworkEvent&) = delete;
  NetworkEvent& operator=(const NetworkEvent&) = delete;

  [[nodiscard]] engine::Connection Subscribe(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(std::move(fn));
    {
      std::lock_guard lock(state_->mutex);
      state_->slots.push_back(slot);
    }
    std::weak_ptr<State> ws = state_;
    std::weak_ptr<Slot> wslot = slot;
    return engine::Connection([ws, wslot] {
      auto sl = wslot.lock();
      if (!sl) return;
      {
        std::lock_guard wait(sl->calling);
        sl->live = false;
      }
      if (auto s = ws.lock()) {
        std::lock_guard lock(s->mutex);
        std::erase(s->slots, sl);
      }
    });
  }

  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Slot>> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->slots;
    }
    for (auto& slot : snapshot) {
      std::lock_guard call(slot->calling);
      if (slot->live) slot->fn(args...);
    }
  }

  /// Drops every handler (a stand-in's reset between tests).
  void Clear() {
    std::vector<std::shared_ptr<Slot>> gone;
    {
      std::lock_guard lock(state_->mutex);
      gone.swap(state_->slots);
    }
    for (auto& slot : gone) {
      std::lock_guard wait(slot->calling);
      slot->live = false;
    }
  }

  size_t count() const {
    std::lock_guard lock(state_->mutex);
    return state_->slots.size();
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace sdk

#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/Event.h"
#include "engine/SharedEvent.h"

namespace sdk {

/// A stand-in network's event whose handlers stay for as long as their listener keeps the
/// connection (static SDK events, listener lists). Unlike engine::SharedEvent, cutting a
/// connection waits for a call of that handler under way on another thread, so a listener
/// that cuts its connection as it goes is never called once gone. Handlers may subscribe, cut
/// themselves or others, or raise again.
template <class... Args>
class NetworkEvent {
  struct Guard {
    std::recursive_mutex calling;  // held while the handler runs
    bool live = true;              // under `calling`
  };

 public:
  [[nodiscard]] engine::Connection Subscribe(std::function<void(Args...)> fn) {
    auto guard = std::make_shared<Guard>();
    auto inner = std::make_shared<engine::Connection>(event_.load()->Subscribe([guard, fn = std::move(fn)](Args... args) {
      std::lock_guard call(guard->calling);
      if (guard->live) fn(args...);
    }));
    return engine::Connection([guard, inner] {
      {
        std::lock_guard wait(guard->calling);
        guard->live = false;
      }
      inner->Disconnect();
    });
  }

  void Raise(Args... args) const { event_.load()->Raise(args...); }

  /// Drops every handler (a stand-in's reset between tests); their connections cut nothing.
  void Clear() { event_.store(std::make_shared<engine::SharedEvent<Args...>>()); }

  size_t count() const { return event_.load()->count(); }

 private:
  std::atomic<std::shared_ptr<engine::SharedEvent<Args...>>> event_{std::make_shared<engine::SharedEvent<Args...>>()};
};

}  // namespace sdk

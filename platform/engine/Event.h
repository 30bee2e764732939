#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A subscription. Destroying (or resetting) it removes the handler, so a listener that
/// keeps its connection as a member is never called after it is gone.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Connection(Connection&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
  }
  bool connected() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

/// Keeps many connections; all are cut when it goes.
class Connections {
 public:
  void Add(Connection c) { list_.push_back(std::move(c)); }
  Connections& operator+=(Connection c) { Add(std::move(c)); return *this; }
  void Clear() { list_.clear(); }
  size_t size() const { return list_.size(); }

 private:
  std::vector<Connection> list_;
};

/// A multicast event. Handlers run in subscription order; raising with none does nothing.
/// A handler added during a raise is not called in that raise; one removed during a raise
/// is not called after its removal.
template <class... Args>
class Event {
  struct Slot {
    std::function<void(Args...)> fn;
    bool live = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int raising = 0;
    void Compact() {
      std::erase_if(slots, [](const auto& s) { return !s->live; });
    }
  };

 public:
  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// Adds a handler; keep the connection for as long as the handler may be called.
  [[nodiscard]] Connection Subscribe(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(Slot{std::move(fn)});
    state_->slots.push_back(slot);
    std::weak_ptr<State> ws = state_;
    std::weak_ptr<Slot> wslot = slot;
    return Connection([ws, wslot] {
      auto s = ws.lock();
      auto sl = wslot.lock();
      if (!s || !sl) return;
      sl->live = false;
      if (s->raising == 0) s->Compact();
    });
  }

  /// Calls every handler subscribed before this raise and still subscribed.
  void Raise(Args... args) const {
    auto state = state_;  // a handler may destroy the event's owner
    ++state->raising;
    struct Guard {
      State* s;
      ~Guard() {
        if (--s->raising == 0) s->Compact();
      }
    } guard{state.get()};
    // No copy of the list: nothing is removed from it while a raise runs (removal only marks
    // the slot), and handlers added meanwhile sit past the size at entry.
    const size_t n = state->slots.size();
    for (size_t i = 0; i < n; ++i)
      if (Slot* slot = state->slots[i].get(); slot->live) slot->fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  bool empty() const {
    for (auto& s : state_->slots)
      if (s->live) return false;
    return true;
  }
  size_t count() const {
    size_t n = 0;
    for (auto& s : state_->slots) n += s->live ? 1 : 0;
    return n;
  }
  /// Drops every handler.
  void Clear() {
    for (auto& s : state_->slots) s->live = false;
    if (state_->raising == 0) state_->Compact();
  }

 private:
  std::shared_ptr<State> state_;
};

/// The listening side of an event whose raising side stays private.
template <class... Args>
class Sink {
 public:
  explicit Sink(Event<Args...>& e) : event_(&e) {}
  [[nodiscard]] Connection Subscribe(std::function<void(Args...)> fn) { return event_->Subscribe(std::move(fn)); }

 private:
  Event<Args...>* event_;
};

}  // namespace engine

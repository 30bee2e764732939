#pragma once
#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct RunValueBase {
  virtual ~RunValueBase() = default;
};

template <class T>
struct RunValue final : RunValueBase {
  template <class... A>
  explicit RunValue(A&&... a) : value(std::forward<A>(a)...) {}
  T value;
};

/// A world's run-local values, by slot. Made on first use; they go with the world, last made first.
class RunLocalStore {
 public:
  RunLocalStore() = default;
  RunLocalStore(const RunLocalStore&) = delete;
  RunLocalStore& operator=(const RunLocalStore&) = delete;
  ~RunLocalStore() { Clear(); }

  RunValueBase* Find(size_t slot) const { return slot < values_.size() ? values_[slot].get() : nullptr; }
  RunValueBase& Put(size_t slot, std::unique_ptr<RunValueBase> v) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    values_[slot] = std::move(v);
    order_.push_back(slot);
    return *values_[slot];
  }
  /// A value's destructor may reach another run-local value: it is made again and goes too.
  void Clear() {
    while (!order_.empty()) {
      const size_t slot = order_.back();
      order_.pop_back();
      auto gone = std::move(values_[slot]);
    }
    values_.clear();
  }

 private:
  std::vector<std::unique_ptr<RunValueBase>> values_;
  std::vector<size_t> order_;
};

/// The current world's store; throws when no world runs.
RunLocalStore& CurrentRunLocals();

inline size_t NewRunLocalSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace detail

/// A value that belongs to one run of the app: each world keeps its own, made on first use
/// (from the initial value, if one is given), so a fresh world is a fresh run.
///   static engine::RunLocal<int> cakeCount;        // *cakeCount == 0 in every new world
///   static engine::RunLocal<bool> firstVisit{true};
template <class T>
class RunLocal {
 public:
  RunLocal() : make_([] { return std::make_unique<detail::RunValue<T>>(); }) {}
  explicit RunLocal(T initial)
    requires std::copy_constructible<T>
      : make_([initial = std::move(initial)] { return std::make_unique<detail::RunValue<T>>(initial); }) {}
  RunLocal(const RunLocal&) = delete;
  RunLocal& operator=(const RunLocal&) = delete;

  T& get() const {
    detail::RunLocalStore& store = detail::CurrentRunLocals();
    detail::RunValueBase* v = store.Find(slot_);
    if (!v) v = &store.Put(slot_, make_());
    return static_cast<detail::RunValue<T>*>(v)->value;
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }

 private:
  size_t slot_ = detail::NewRunLocalSlot();
  std::function<std::unique_ptr<detail::RunValueBase>()> make_;
};

}  // namespace engine

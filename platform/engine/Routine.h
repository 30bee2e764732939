#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, Realtime, NextFrame, Until, EndOfFrame } kind = Kind::None;
  double target = 0;           ///< Seconds: game time; Realtime: unscaled time
  int64_t frame = 0;           ///< frame in which the wait began, or (EndOfFrame) the frame it ends in
  std::function<bool()> until;
};

/// A routine: a C++20 coroutine stepped by the engine once per frame.
/// Write it as a member function returning `Routine`; never as a capturing lambda.
/// Inside, `co_await` stands alone as a full statement.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  ///< a nested routine this one awaits
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from the block pool, so the routines of a scene lie together.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle release() { auto h = h_; h_ = nullptr; return h; }

  // `co_await other()` runs the nested routine to its end.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

  /// Steps a routine (and the routine it awaits) once, for the given frame phase.
  /// Returns true when it has finished. Used by the scheduler.
  static bool Step(Handle h, bool endOfFramePhase);
  /// Runs a routine up to its first wait. Returns true when it finished at once.
  static bool Begin(Handle h);

 private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of scaled game time (at least until the next frame).
detail::WaitAwaiter WaitForSeconds(double seconds);
/// Waits this many seconds of unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
/// Waits until the routine step of the next frame.
detail::WaitAwaiter NextFrame();
/// Goes on at once when the predicate holds, else checks it at each later routine step.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
/// Goes on at once while the predicate fails, else checks it at each later routine step.
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
/// Waits until the end-of-frame step of this frame (of the next one when already past it).
detail::WaitAwaiter EndOfFrame();

class RoutineTable;

/// A handle to a started routine; empty once it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::weak_ptr<const RoutineTable> table, uint32_t slot, uint32_t generation)
      : table_(std::move(table)), slot_(slot), generation_(generation) {}
  /// True while the routine is still running.
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<const RoutineTable>& table() const { return table_; }
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  std::weak_ptr<const RoutineTable> table_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine

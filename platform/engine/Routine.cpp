/*
 * Runs coroutines that pause on waits and on one another. A WaitAwaiter stores its wait in the
 * promise of the suspended coroutine, and Step resumes that coroutine once the wait holds. A
 * routine that awaits another links it as its child, so Step goes down to the innermost one first.
 * End-of-frame waits are met only by steps with eof set, the other waits only by steps without it.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/BlockPool.h"
#include "engine/Log.h"
#include "engine/RoutineTable.h"
#include "engine/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Rethrows only to learn the type; the exception is swallowed here, so it does not leave
  // resume() and reach the code doing the stepping.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown error");
  }
}

void* Routine::promise_type::operator new(std::size_t size) { return BlockPool::Allocate(size); }
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept { BlockPool::Free(p, size); }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::Begin(Handle h) {
  if (!h || h.done()) return true;
  h.resume();
  return h.done();
}

bool Routine::await_suspend(Handle parent) {
  if (Begin(h_)) return false;  // finished at once: the parent goes on
  parent.promise().child = h_;
  return true;
}

namespace {
bool Ready(const RoutineWait& w, bool eof) {
  const auto& t = World::Current().time();
  using K = RoutineWait::Kind;
  if (w.kind == K::EndOfFrame) return eof && t.frameCount >= w.frame;
  if (eof) return false;
  switch (w.kind) {
    case K::None: return true;
    // The frame test makes even a wait of 0 seconds last until a later frame; the 1e-9 absorbs
    // rounding in the summed times.
    case K::Seconds: return t.frameCount > w.frame && t.time >= w.target - 1e-9;
    case K::Realtime: return t.frameCount > w.frame && t.unscaledTime >= w.target - 1e-9;
    case K::NextFrame: return t.frameCount > w.frame;
    case K::Until: return w.until && w.until();
    case K::EndOfFrame: return false;
  }
  return false;
}
}  // namespace

bool Routine::Step(Handle h, bool eof) {
  if (!h || h.done()) return true;
  auto& p = h.promise();
  if (p.child) {
    if (!Step(p.child, eof)) return false;
    // Cleared before resuming, because the parent may at once await another routine and set this
    // field again. It resumes in the same step in which its child finished.
    p.child = nullptr;
    h.resume();
    return h.done();
  }
  if (!Ready(p.wait, eof)) return false;
  // Reset first, since the resumed body stores its next wait here.
  p.wait = {};
  h.resume();
  return h.done();
}

namespace detail {
bool WaitAwaiter::await_ready() const noexcept {
  // A condition that already holds goes on without waiting a frame.
  if (wait.kind == RoutineWait::Kind::Until) return wait.until && wait.until();
  return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  World& w = World::Current();
  RoutineWait next = wait;
  next.frame = w.time().frameCount;
  // A wait begun during the end-of-frame pass of frame 10 gets frame 11; with 10 it would already
  // hold in that same pass.
  if (next.kind == RoutineWait::Kind::EndOfFrame && w.endOfFrameStepping()) next.frame += 1;
  // Turns a duration into a point in time: 2 seconds asked for at time 5 gives a target of 7.
  if (next.kind == RoutineWait::Kind::Seconds) next.target += w.time().time;
  if (next.kind == RoutineWait::Kind::Realtime) next.target += w.time().unscaledTime;
  h.promise().wait = std::move(next);
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::Seconds, seconds, 0, {}}};
}
detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {RoutineWait{RoutineWait::Kind::Realtime, seconds, 0, {}}};
}
detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  auto p = std::move(predicate);
  return WaitUntil([p] { return !p(); });
}
detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

bool RoutineHandle::running() const {
  // A handle may outlast its table, and then it reads as not running.
  auto t = table_.lock();
  return t && t->Live(slot_, generation_);
}

}  // namespace engine

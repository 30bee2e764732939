#include "engine/RoutineTable.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

size_t RoutineTable::Add(RoutineState::Kind kind, Behaviour& owner, std::string name) {
  uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  const size_t index = records.size();
  slots_[slot].index = static_cast<uint32_t>(index);
  RoutineState& r = records.emplace_back();
  r.kind = kind;
  r.owner = &owner;
  r.ownerLife = owner.lifeline();
  r.name = std::move(name);
  r.slot = slot;
  return index;
}

RoutineHandle RoutineTable::HandleOf(size_t index) {
  const RoutineState& r = records[index];
  return RoutineHandle(weak_from_this(), r.slot, slots_[r.slot].generation);
}

bool RoutineTable::Live(uint32_t slot, uint32_t generation) const {
  return slot < slots_.size() && slots_[slot].generation == generation;
}

std::ptrdiff_t RoutineTable::Find(const RoutineHandle& h) const {
  auto t = h.table().lock();
  if (t.get() != this || !Live(h.slot(), h.generation())) return -1;
  return slots_[h.slot()].index;
}

bool RoutineTable::Owns(const RoutineState& r, const Behaviour& owner, const std::string* name) const {
  // The lifeline tells a live owner from a new one made at a freed address.
  return r.owner == &owner && r.ownerLife == owner.lifeline() && (!name || r.name == *name);
}

void RoutineTable::Retire(const RoutineState& r) {
  // Handles read as ended from the moment it is stopped or finishes.
  if (!r.stopped && !r.finished) ++slots_[r.slot].generation;
}

void RoutineTable::Stop(size_t index) {
  RoutineState& r = records[index];
  if (r.finished) return;
  Retire(r);
  r.stopped = true;
  if (!r.running) Finish(index);
}

void RoutineTable::Finish(size_t index) {
  RoutineState& r = records[index];
  Retire(r);
  r.finished = true;
  firstFinished_ = std::min(firstFinished_, index);
  // Destroying the frame runs its locals' destructors, which may start routines: nothing
  // refers into the records by then.
  Routine frame = std::move(r.routine);
}

// ---------------------------------------------------------------- routines

RoutineHandle RoutineTable::Start(Behaviour& owner, std::string name, Routine routine) {
  // Indices, not references: routines started inside the resume append to the records.
  const size_t i = Add(RoutineState::Kind::Routine, owner, std::move(name));
  records[i].routine = std::move(routine);
  RoutineHandle handle = HandleOf(i);
  records[i].running = true;
  bool done = Routine::Begin(records[i].routine.handle());
  records[i].running = false;
  if (done || records[i].stopped) Finish(i);
  return handle;
}

void RoutineTable::Stop(const RoutineHandle& h) {
  const std::ptrdiff_t i = Find(h);
  if (i >= 0) Stop(static_cast<size_t>(i));
}

void RoutineTable::StopRoutines(const Behaviour& owner, const std::string* name) {
  for (size_t i = 0; i < records.size(); ++i) {
    const RoutineState& r = records[i];
    if (r.kind != RoutineState::Kind::Routine || r.finished || r.stopped || !Owns(r, owner, name)) continue;
    Stop(i);
  }
}

void RoutineTable::Step(bool endOfFrame) {
  // Routines started during the pass are appended and wait for the next one; nothing is
  // compacted until the pass ends, so indices stay put (references may not: the records grow).
  const size_t n = records.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& r = records[i];
    if (r.kind != RoutineState::Kind::Routine || r.finished || r.stopped) continue;
    if (!r.ownerLife->alive) {
      Finish(i);
      continue;
    }
    r.running = true;
    bool done = Routine::Step(r.routine.handle(), endOfFrame);
    RoutineState& after = records[i];
    after.running = false;
    if (done || after.stopped) Finish(i);
  }
  Compact();
}

size_t RoutineTable::running() const {
  size_t n = 0;
  for (const auto& r : records) n += r.kind == RoutineState::Kind::Routine && !r.finished ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- delayed calls

void RoutineTable::AddDelayed(Behaviour& owner, std::string name, double due, double rate,
                              std::function<void()> action) {
  const size_t i = Add(RoutineState::Kind::DelayedCall, owner, std::move(name));
  records[i].due = due;
  records[i].rate = rate;
  records[i].action = std::move(action);
}

void RoutineTable::CancelDelayed(const Behaviour& owner, const std::string* name) {
  for (size_t i = 0; i < records.size(); ++i) {
    const RoutineState& r = records[i];
    if (r.kind == RoutineState::Kind::DelayedCall && !r.finished && Owns(r, owner, name)) Stop(i);
  }
}

bool RoutineTable::IsDelayed(const Behaviour& owner, const std::string* name) const {
  return std::any_of(records.begin(), records.end(), [&](const RoutineState& r) {
    return r.kind == RoutineState::Kind::DelayedCall && !r.finished && r.ownerLife->alive && Owns(r, owner, name);
  });
}

void RoutineTable::RunDue(double now) {
  // As with routines: calls made during the pass wait for the next one, indices stay put.
  const size_t n = records.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& r = records[i];
    if (r.kind != RoutineState::Kind::DelayedCall || r.finished) continue;
    if (!r.ownerLife->alive) {
      Finish(i);
      continue;
    }
    if (now < r.due - 1e-9) continue;
    auto action = r.action;  // the action may cancel its own record
    if (r.rate > 0)
      r.due += r.rate;
    else
      Finish(i);
    try {
      if (action) action();
    } catch (const std::exception& e) {
      Log::Error("delayed call \"" + records[i].name + "\" failed: " + e.what());
    }
  }
  Compact();
}

// ---------------------------------------------------------------- both

void RoutineTable::EndOwned(const Behaviour& owner) {
  // Ending a routine's frame may run code that starts more for this owner: those end too.
  for (size_t i = 0; i < records.size(); ++i) {
    const RoutineState& r = records[i];
    if (!r.finished && !r.stopped && Owns(r, owner, nullptr)) Stop(i);
  }
}

void RoutineTable::Compact() {
  if (firstFinished_ >= records.size()) return;
  size_t kept = firstFinished_;
  firstFinished_ = SIZE_MAX;
  for (size_t i = kept; i < records.size(); ++i) {
    if (records[i].finished) {
      freeSlots_.push_back(records[i].slot);
      continue;
    }
    if (kept != i) records[kept] = std::move(records[i]);
    slots_[records[kept].slot].index = static_cast<uint32_t>(kept);
    ++kept;
  }
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
}

void RoutineTable::Clear() {
  for (size_t i = 0; i < records.size(); ++i)
    if (!records[i].finished) Finish(i);
  Compact();
}

}  // namespace engine

#include "engine/RoutineTable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Component.h"

namespace engine {

size_t RoutineTable::Add(Routine routine, Behaviour& owner, std::string name) {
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
  r.routine = std::move(routine);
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

size_t RoutineTable::running() const {
  size_t n = 0;
  for (const auto& r : records) n += r.finished ? 0 : 1;
  return n;
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace engine {

/// The started routines of one world, held by value in start order so a pass walks them
/// in one sweep, and the slots their handles name (a slot outlives the record's moves).
class RoutineTable : public std::enable_shared_from_this<RoutineTable> {
 public:
  /// In start order. Records started during a pass are appended; none moves until Compact.
  std::vector<RoutineState> records;

  /// Appends a record for this routine and returns its index.
  size_t Add(Routine routine, Behaviour& owner, std::string name);
  RoutineHandle HandleOf(size_t index);
  /// The index of the record a handle names, or -1 when it has ended, been stopped or is another world's.
  std::ptrdiff_t Find(const RoutineHandle& h) const;
  bool Live(uint32_t slot, uint32_t generation) const;

  /// Marks it stopped; its frame goes now, or when the resume it is inside returns.
  void Stop(size_t index);
  /// Ends it and lets its frame go.
  void Finish(size_t index);
  /// Drops the finished records (keeping the order of the rest).
  void Compact();
  void Clear();
  size_t running() const;

 private:
  struct Slot {
    uint32_t index = 0;
    uint32_t generation = 0;
  };
  void Retire(const RoutineState& r);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t firstFinished_ = SIZE_MAX;  // records before it stay where they are at Compact
};

}  // namespace engine

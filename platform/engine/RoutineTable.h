#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace engine {

/// The started routines and pending delayed calls of one world, held by value in start order
/// so a pass walks them in one sweep, and the slots their handles name (a slot outlives the
/// record's moves).
class RoutineTable : public std::enable_shared_from_this<RoutineTable> {
 public:
  /// In start order. Records added during a pass are appended; none moves until Compact.
  std::vector<RoutineState> records;

  // ---- routines ----
  /// Runs the routine up to its first wait and keeps it if it has not ended.
  RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
  void Stop(const RoutineHandle& h);
  /// Stops the owner's routines (of that name, when given).
  void StopRoutines(const Behaviour& owner, const std::string* name);
  /// Resumes every routine started before the pass; one whose owner went ends.
  void Step(bool endOfFrame);
  size_t running() const;

  // ---- delayed calls ----
  void AddDelayed(Behaviour& owner, std::string name, double due, double rate, std::function<void()> action);
  /// Cancels the owner's pending calls (of that name, when given).
  void CancelDelayed(const Behaviour& owner, const std::string* name);
  bool IsDelayed(const Behaviour& owner, const std::string* name) const;
  /// Runs the calls due at this time, in the order they were made; a repeating one is due
  /// again `rate` later.
  void RunDue(double now);

  /// Ends all the owner's routines and delayed calls, as when it is destroyed.
  void EndOwned(const Behaviour& owner);

  /// The index of the routine a handle names, or -1 when it has ended, been stopped or is another world's.
  std::ptrdiff_t Find(const RoutineHandle& h) const;
  bool Live(uint32_t slot, uint32_t generation) const;
  /// Drops the finished records (keeping the order of the rest).
  void Compact();
  void Clear();

 private:
  struct Slot {
    uint32_t index = 0;
    uint32_t generation = 0;
  };
  size_t Add(RoutineState::Kind kind, Behaviour& owner, std::string name);
  RoutineHandle HandleOf(size_t index);
  bool Owns(const RoutineState& r, const Behaviour& owner, const std::string* name) const;
  void Retire(const RoutineState& r);
  /// Marks it stopped; a routine's frame goes now, or when the resume it is inside returns.
  void Stop(size_t index);
  /// Ends it and lets a routine's frame go.
  void Finish(size_t index);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t firstFinished_ = SIZE_MAX;  // records before it stay where they are at Compact
};

}  // namespace engine

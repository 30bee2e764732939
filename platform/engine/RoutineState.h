#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;

/// The scheduler's record of one started routine or one delayed call: both end when they
/// are stopped or cancelled, or when their owner goes.
struct RoutineState {
  enum class Kind : uint8_t { Routine, DelayedCall };
  Kind kind = Kind::Routine;
  Routine routine;
  Behaviour* owner = nullptr;
  std::shared_ptr<Lifeline> ownerLife;
  std::string name;
  // A delayed call's action, when it is next due (game time) and its repeat interval (0: once).
  std::function<void()> action;
  double due = 0;
  double rate = 0;
  uint32_t slot = 0;     // the slot its handles name
  bool stopped = false;
  bool running = false;  // inside a resume: its frame can't be destroyed yet
  bool finished = false;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;

/// The scheduler's record of one started routine.
struct RoutineState {
  Routine routine;
  Behaviour* owner = nullptr;
  std::shared_ptr<Lifeline> ownerLife;
  std::string name;
  uint32_t slot = 0;     // the slot its handles name
  bool stopped = false;
  bool running = false;  // inside a resume: its frame can't be destroyed yet
  bool finished = false;
};

}  // namespace engine

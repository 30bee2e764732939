#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "services/ParentalControlShowMode.h"

namespace services {

/// Every transition that leaves the game goes through here.
class IParentalControl {
 public:
  virtual ~IParentalControl() = default;
  /// True: the answer passed; false: it failed and a new question was drawn.
  virtual engine::Sink<bool> OnParentalControlResult() = 0;
  /// The current question; empty before the gate was first prepared.
  virtual std::string Question() const = 0;
  /// Runs the transition at once or after an adult's answer; a null one is ignored.
  virtual void ControlTransition(std::function<void()> transition, ParentalControlShowMode showMode) = 0;
};

}  // namespace services

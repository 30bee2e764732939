/*
 * Lets transitions through with no question asked. The show mode is ignored, and the result event
 * is not raised here, so subscribers must not wait for it.
 */
#pragma once
#include "di/Lifecycle.h"
#include "services/IParentalControl.h"

namespace services {

/// The pass-through control: every transition runs inside the call.
class WithoutParentalControl : public IParentalControl {
 public:
  using Interfaces = di::Interfaces<IParentalControl>;

  engine::Sink<bool> OnParentalControlResult() override { return engine::Sink<bool>(never_); }
  std::string Question() const override { return ""; }
  void ControlTransition(std::function<void()> transition, ParentalControlShowMode) override {
    // Calling an empty std::function throws, so an empty transition is skipped.
    if (transition) transition();
  }

 private:
  engine::Event<bool> never_;
};

}  // namespace services

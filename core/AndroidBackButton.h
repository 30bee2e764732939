#pragma once
#include "core/SingletonSceneBehaviour.h"
#include "engine/Event.h"

namespace core {

/// Raises one app-wide event per back-key release, for scene buttons that follow the back
/// key. It never creates itself: a scene places it, and it then stays across scene loads.
class AndroidBackButton : public SingletonSceneBehaviour<AndroidBackButton> {
 public:
  static engine::Sink<> OnBackButtonClick() { return engine::Sink<>(Event()); }

  void Update() override;

 private:
  static engine::Event<>& Event();
};

}  // namespace core

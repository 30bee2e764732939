#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace factory {

/// A choice panel that slides in from the bottom of the screen while its phase asks for a choice.
class FactoryGamePanel : public core::BaseSceneBehaviour {
 public:
  /// The part that slides.
  engine::Ref<engine::GameObject> _panel;

  static constexpr float ShownY = 0;
  static constexpr float HiddenY = -15;
  static constexpr float SlideTime = 0.5f;

  /// Slides in; its colliders come on only once it is in place.
  virtual void Show();
  /// Slides out with its colliders off at once; destroyed after the slide when asked.
  virtual void Hide(bool withPanelDestroy);

 protected:
  void SetCollidersEnabled(bool state);
};

}  // namespace factory

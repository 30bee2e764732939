#pragma once
#include "engine/Event.h"

namespace engine {
class Transform;
}

namespace ui {

/// What a hinted scene object tells its tutorial object. A component on the same object
/// implements it.
class ITutorialObject {
 public:
  virtual ~ITutorialObject() = default;
  /// Raised when the player did the action the hint shows.
  virtual engine::Sink<> OnTutorAction() = 0;
  /// Whether the object may be hinted now.
  virtual bool IsAvailable() const = 0;
  /// Where the hand aims.
  virtual engine::Transform* TutorialTarget() const = 0;
};

}  // namespace ui

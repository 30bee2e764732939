#pragma once
#include <vector>

#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tween/Tween.h"

namespace ui {
class SoundManager;
}

namespace delivery {

/// The delivery car of the city's task part.
class CityCar : public core::SceneController<CityCar> {
 public:
  static constexpr const char* CarSound = "s_car";

  engine::Ref<engine::GameObject> _taskWp;
  std::vector<engine::Ref<engine::GameObject>> _wheels;
  engine::Ref<engine::GameObject> _carCase;

  void Inject(di::Container& c) override;

  engine::Transform* TaskWp() const { return _taskWp ? &_taskWp->transform() : nullptr; }

  /// Drives to local x `posX` at `speed` units per second, wheels turning in `direction`;
  /// ends when the car has arrived, either way.
  engine::Routine Move(float posX, float speed, int direction);

 private:
  ui::SoundManager* _soundManager = nullptr;
};

}  // namespace delivery

#pragma once
#include <vector>

#include "core/SceneController.h"
#include "engine/Object.h"

namespace kit {
class Sprite;
}

namespace factory {

/// The conveyor's lamp: the light and its spot, and the shadows the light takes away.
class FactoryLamp : public core::SceneController<FactoryLamp> {
 public:
  engine::Ref<kit::Sprite> _conveyorLightSpot;
  engine::Ref<kit::Sprite> _light;
  std::vector<engine::Ref<kit::Sprite>> _shadows;

  void SwitchOn() { Switch(true); }
  void SwitchOff() { Switch(false); }

 private:
  void Switch(bool on);
};

}  // namespace factory

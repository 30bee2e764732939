#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PushedButton.h"

namespace kit {
class Sprite;
}

namespace factory {

/// A button that starts the run, with two characters walking off. A scene that starts its
/// run by itself, as the factory does, has none.
class FactoryGameStartButton : public ui::PushedButton {
 public:
  engine::Ref<engine::GameObject> _quilla;
  engine::Ref<engine::GameObject> _mirri;
  engine::Ref<kit::Sprite> _buttonShadow;

 protected:
  void ButtonAction() override;
};

}  // namespace factory

#pragma once
#include "services/Scenes/AbstractSceneUiController.h"

namespace services::Scenes {

/// The user-interface controller of the empty scene template: it has no icon button.
class TemplateSceneUiController : public AbstractSceneUiController {
 public:
  plexa::ICrosspromoIconButton* _crosspromoIconButton() const override { return nullptr; }

 protected:
  bool CrosspromoIconNeedToShow() override { return true; }
};

}  // namespace services::Scenes

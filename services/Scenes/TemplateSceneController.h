#pragma once
#include "services/Scenes/AbstractSceneController.h"

namespace services::Scenes {

/// The controller of the empty scene template.
class TemplateSceneController : public AbstractSceneController {
 public:
  static constexpr const char* BackButtonMessage = "Back button click";

  /// Writes "Back button click" to the engine log.
  void BackButtonAction() override;
};

}  // namespace services::Scenes

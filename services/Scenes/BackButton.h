#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services::Scenes {

class AbstractSceneController;

/// The scene's back button: after its click sound, the scene controller's back action.
class BackButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;

 private:
  engine::Ref<AbstractSceneController> _sceneController;
};

}  // namespace services::Scenes

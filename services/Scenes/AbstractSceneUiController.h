#pragma once
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace kit {
class CameraAnchor;
}
namespace plexa {
class ICrosspromoIconButton;
}

namespace services::Scenes {

/// The user-interface controller of a scene built from the scene template; it can show the
/// scene's cross-promotion icon when the scene starts.
class AbstractSceneUiController : public core::BaseSceneBehaviour {
 public:
  /// Set in the scene.
  engine::Transform* _uiRoot = nullptr;
  std::vector<engine::Ref<kit::CameraAnchor>> _anchors;
  bool _autoShowCrosspromoIconButton = true;

  /// The scene's cross-promotion icon button, or null.
  virtual plexa::ICrosspromoIconButton* _crosspromoIconButton() const = 0;

  /// Shows the icon when the scene asks for it automatically.
  void Start() override;

  /// Asks the icon button to show itself, when there is one and the scene wants it now.
  void CrosspromoIconShow();

 protected:
  AbstractSceneUiController() = default;

  virtual bool CrosspromoIconNeedToShow() = 0;
};

}  // namespace services::Scenes

#pragma once
#include "ui/AbstractButton.h"

namespace core {
class LevelChanger;
}

namespace ui {

/// Loads the active scene again.
class LevelChangerReloadSceneButton : public AbstractButton {
 public:
  /// Set in the scene.
  bool _withLoadScreen = true;

  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;

 private:
  core::LevelChanger* _levelCanger = nullptr;
};

}  // namespace ui

#pragma once
#include "core/LevelId.h"
#include "ui/AbstractButton.h"

namespace core {
class LevelChanger;
}

namespace ui {

/// Changes to the level set on it when tapped.
class LevelChangerButton : public AbstractButton {
 public:
  /// Set in the scene.
  core::LevelId _levelId = core::LevelId::MainMenu;
  bool _withLoadScreen = true;

  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override { LoadLevel(); }
  virtual void LoadLevel();

  // Spelled so.
  core::LevelChanger* _levelCanger = nullptr;
};

}  // namespace ui

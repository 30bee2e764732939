#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"

namespace core {
class LevelChanger;
}
namespace ui {
class PopupManager;
class VoiceManager;
}  // namespace ui

namespace services {
class DebugPanel;
}

namespace services::Scenes {

/// The controller of a scene built from the scene template, with a hook for the scene's back button.
class AbstractSceneController : public core::BaseSceneBehaviour {
 public:
  /// Subclasses that override it call this one too.
  void Inject(di::Container& c) override;

  /// What the scene's back button does; nothing by default.
  virtual void BackButtonAction() {}

 protected:
  AbstractSceneController() = default;

  /// Null while no debug panel is bound.
  DebugPanel* debugPanel() const { return _debugPanel.get(); }
  core::LevelChanger& levelChanger() const { return *_levelChanger; }
  ui::PopupManager& popupManager() const { return *_popupManager; }
  ui::VoiceManager& voiceManager() const { return *_voiceManager; }

 private:
  engine::Ref<DebugPanel> _debugPanel;
  core::LevelChanger* _levelChanger = nullptr;
  engine::Ref<ui::PopupManager> _popupManager;
  ui::VoiceManager* _voiceManager = nullptr;
};

}  // namespace services::Scenes

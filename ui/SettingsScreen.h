#pragma once
#include <vector>

#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"

namespace kit {
class Sprite;
}

namespace ui {

/// The scene's in-scene settings panel: its background fades in and its items pop in.
class SettingsScreen : public core::SceneController<SettingsScreen> {
 public:
  /// The panel's root, active while the panel is open.
  engine::Ref<engine::GameObject> _window;
  float _showHideTime = 0.2f;
  /// Behind the panel.
  engine::Ref<kit::Sprite> _bg;
  /// Items that pop in and out.
  std::vector<engine::Ref<engine::GameObject>> _objects;

  /// True when the panel opens, false when it closes. The live panel's: handlers end with it;
  /// with no panel they are kept by one that never raises.
  static engine::Sink<bool> OnSettingsState() {
    SettingsScreen* live = Instance();
    return engine::Sink(live ? live->_onSettingsState : *_noPanel);
  }

  /// Activates the window, fades the background to 1 and, after `_showHideTime`, grows
  /// each item from 0 to 1 over `_showHideTime`.
  void Show();
  /// Shrinks each item to 0 over `_showHideTime`; the background then fades out over the
  /// same time, and the window goes inactive when it has.
  void Hide();

 private:
  inline static engine::RunLocal<engine::Event<bool>> _noPanel;
  engine::Event<bool> _onSettingsState;
};

}  // namespace ui

#pragma once
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/LevelChangerButton.h"

namespace ui {

class PopupManager;

/// A level-changer button that the back key also presses, while no popup is open. Needs an
/// `AndroidBackButton` in the scene.
class LevelChangerBackButton : public LevelChangerButton {
 public:
  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBackButton();

  engine::Ref<PopupManager> _popupManager;
  engine::Connection _backButton;
};

}  // namespace ui

#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Ease.h"
#include "ui/AbstractPopupScreen.h"

namespace ui {

class SoundManager;

/// A popup whose window slides up from below the screen and back down.
class PopupScreenWindow : public AbstractPopupScreen {
 public:
  static constexpr const char* ShowSound = "ui_popupShow";
  static constexpr const char* HideSound = "ui_popupHide";

  engine::Ref<engine::GameObject> _window;
  engine::Vector3 _showedPos{0, 0, 0};
  tween::EaseFn _showEase = tween::Ease::OutBack;
  float _showTime = 0.2f;
  engine::Vector3 _hiddenPos{0, -20.48f, 0};
  tween::EaseFn _hideEase = tween::Ease::InBack;
  float _hideTime = 0.2f;
  bool _isShowSound = false;
  bool _isHideSound = false;

  void Inject(di::Container& c) override;
  /// Puts the window below the screen; subclasses that override call it.
  void Awake() override;

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

  SoundManager* _soundManager = nullptr;

 private:
  void Slide(engine::Vector3 to, float time, const tween::EaseFn& ease, Action callback);
};

}  // namespace ui

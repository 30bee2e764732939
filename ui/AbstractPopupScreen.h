#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/PopupData.h"
#include "ui/PopupScreenSettings.h"

namespace kit {
class CameraAnchor;
}

namespace ui {

class PopupManager;

/// The root component of every popup template. The stack calls Show when the popup becomes
/// the top one and Hide when it is hidden or closed; each calls back when its animation ends.
class AbstractPopupScreen : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  PopupScreenSettings _settings;
  std::vector<engine::Ref<kit::CameraAnchor>> _anchors;
  /// Optional; pops in a while after each show.
  engine::Ref<engine::GameObject> _closeButton;
  float _closeButtonShowTime = 3.5f;

  static constexpr float CloseButtonGrowTime = 0.5f;

  void Inject(di::Container& c) override;

  const ui::PopupData& PopupData() const { return _popupData; }
  /// From the start of Show until the end of the hide animation.
  bool IsShown() const { return _isShown; }
  const PopupScreenSettings& Settings() const { return _settings; }

  void Show(const ui::PopupData& popupData, Action callback);
  void Hide(Action callback);
  void CloseButtonShow();

 protected:
  AbstractPopupScreen() = default;

  virtual void OnShow(Action callback) = 0;
  virtual void OnHide(Action callback) = 0;

  PopupManager* _popupManager = nullptr;

 private:
  ui::PopupData _popupData;
  bool _isShown = false;
  tween::Tween _closeButtonTween;
};

}  // namespace ui

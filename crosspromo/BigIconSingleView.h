#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractAdSingleView.h"
#include "tween/Tween.h"

namespace canvas {
class Button;
class Image;
class Text;
}  // namespace canvas

namespace plexa {

class CrosspromoBigIconShowAnimation;

/// The full-screen gift: three taps (or 3.0, 3.5 and 4.0 s untouched) open it onto the
/// promoted app's icon; once open, the gift button runs the click callback.
class BigIconSingleView : public AbstractAdSingleView {
 public:
  /// Set on the template.
  engine::Ref<CrosspromoBigIconShowAnimation> _animation;
  engine::Ref<canvas::Button> _button;
  engine::Ref<canvas::Image> _image;
  engine::Ref<canvas::Text> _label;

  /// args: sprite, description, click callback, close callback.
  void Show(const Args& args) override;
  void Hide() override;
  void BackButtonAction() override { CloseClick(); }
  void Click() override;
  void CloseClick();
  bool Opened() const { return _opened; }

 private:
  void OpenGiftClick();

  std::function<void()> _clickCallback;
  std::function<void()> _closeCallback;
  bool _opened = false;
  int _clickCounter = 0;
  tween::Sequence _autoTaps;
};

}  // namespace plexa

#pragma once
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/AbstractPopupScreen.h"

namespace kit {
class Sprite;
class Label;
}  // namespace kit

namespace ui {

class UniversalSprite;

/// A popup that appears in place: its backgrounds fade in, then its elements grow while its
/// sprites and labels fade in; hiding runs the other way round.
class PopupScreenFullscreen : public AbstractPopupScreen {
 public:
  float showTime = 0.4f;
  float hideTime = 0.2f;
  std::vector<engine::Ref<UniversalSprite>> _mainBG;
  std::vector<engine::Ref<engine::GameObject>> _elems;
  std::vector<engine::Ref<kit::Sprite>> _sprites;
  std::vector<engine::Ref<kit::Label>> _labels;

  /// Records the authored alphas and hides every part; subclasses that override call it.
  void Awake() override;

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;
  virtual engine::Routine OnShowCoroutine(Action callback);
  virtual engine::Routine OnHideCoroutine(Action callback);

  /// The alpha a part had on the template; 1 for a part not listed.
  float AuthoredAlpha(const engine::Object* part) const;

 private:
  std::map<const engine::Object*, float> _alphaValues;
};

}  // namespace ui

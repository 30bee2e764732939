#pragma once
#include "engine/Object.h"
#include "plexa/CrosspromoIconType.h"
#include "plexa/ICrosspromoIconButton.h"
#include "tween/Tween.h"
#include "ui/AbstractButton.h"

namespace engine {
class SpriteRenderer;
}

namespace plexa {

class CrosspromoController;
class CrosspromoLoadManager;

/// An in-scene icon of the promoted app: pops in, pulses, then wobbles every 10.5 s.
class BaseCrosspromoIconButton : public ui::AbstractButton, public ICrosspromoIconButton {
 public:
  static constexpr float ShakeOffset = 0.1f;
  /// Set in the scene.
  CrosspromoIconType _iconType = CrosspromoIconType::Small;
  /// The icon's width in scene units.
  float _scale = 2;
  engine::Ref<engine::SpriteRenderer> _iconSprite;

  void Inject(di::Container& c) override;
  void CheckForShow() override;
  virtual tween::Sequence Show();

 protected:
  void ButtonAction() override;

 private:
  bool IsReadyToShow();
  void Shake();

  CrosspromoController* _crosspromoController = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;
  tween::Sequence _shake;
};

}  // namespace plexa

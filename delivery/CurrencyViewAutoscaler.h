#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "kit/Label.h"
#include "kit/Sprite.h"

namespace delivery {

/// Fits a counter's sliced background to its text every frame.
class CurrencyViewAutoscaler : public engine::Behaviour {
 public:
  engine::Ref<kit::Label> _text;
  engine::Ref<kit::SlicedSprite> _bg;
  /// World units.
  float _textOffset = 0;
  /// Sprite dimension units.
  float _minWidth = 0;
  bool _useOffsetInsteadBorder = false;

  void Update() override;
};

}  // namespace delivery

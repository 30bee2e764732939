#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace ui {

/// Spreads objects evenly along x; an editor command, never run by the game itself.
class TransformHorizontalCentering : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _objects;
  float _extremeValue = -8;
  float _offset = 1;

  /// From -|_extremeValue| to +|_extremeValue|; a single object goes to 0.
  void RebuildWithExtremeValue();
  /// `_offset` apart, centred on 0.
  void RebuildWithOffset();

 private:
  template <class F>
  void Place(F xOfIndex);
};

}  // namespace ui

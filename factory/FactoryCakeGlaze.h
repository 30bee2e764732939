#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace kit {
class Sprite;
}

namespace factory {

/// One glaze layer of a cake form: sprites that take the glaze colour and sprites that only
/// fade in with it.
class FactoryCakeGlaze {
 public:
  /// Depth the layer's first sprite takes while it is being glazed on a preview.
  static constexpr float NearZ = -2.5f;

  std::vector<engine::Ref<kit::Sprite>> _coloredSprites;
  std::vector<engine::Ref<kit::Sprite>> _showedSprites;

  /// A timed colouring fades the layer in the first time and only recolours it later; a
  /// colouring at once (previews) sets the colour and the shown sprites' alpha directly.
  void SetColor(engine::Color color, float time);
  /// Brings the layer's first sprite to the front, remembering its depth.
  void SetNearPosition();
  void ReturnStartPosition();

  bool Colored() const { return _colored; }

 private:
  bool _colored = false;
  float _startPosition = 0;
};

}  // namespace factory

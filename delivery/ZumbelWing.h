#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Math.h"

namespace delivery {

/// Where a wing starts and ends its beat; read by the figure's animation.
class ZumbelWing : public core::BaseSceneBehaviour {
 public:
  engine::Vector3 _startPosition{};
  engine::Vector3 _endPosition{};

  engine::Vector3 StartPosition() const { return _startPosition; }
  engine::Vector3 EndPosition() const { return _endPosition; }
};

}  // namespace delivery

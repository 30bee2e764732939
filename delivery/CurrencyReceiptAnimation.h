#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace delivery {

/// The flying stars: each element flies to the counter along a curve, then the whole
/// object goes.
class CurrencyReceiptAnimation : public engine::Behaviour {
 public:
  static constexpr float LifeTime = 2;

  /// Authored inactive.
  std::vector<engine::Ref<engine::GameObject>> _curElements;

  void ShowAnimation(int count, engine::Vector3 endPoint, float time);

 private:
  engine::Routine FlyStar(engine::Ref<engine::GameObject> element, engine::Vector3 endPoint, float time);
};

}  // namespace delivery

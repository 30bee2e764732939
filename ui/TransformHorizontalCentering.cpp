/*
 * Spreads the listed objects along world x, leaving y and z alone. Each rebuild method supplies a
 * rule from list index to x, and Place applies it.
 */
#include "ui/TransformHorizontalCentering.h"

#include <algorithm>
#include <cmath>

namespace ui {

template <class F>
void TransformHorizontalCentering::Place(F xOfIndex) {
  for (const auto& ref : _objects) {
    engine::GameObject* go = ref.get();
    // An empty slot still counts in the indices, so it leaves a gap in the row.
    if (!go) continue;
    // An object listed twice goes where its first listing puts it.
    const auto index = std::find(_objects.begin(), _objects.end(), ref) - _objects.begin();
    engine::Transform& t = go->transform();
    engine::Vector3 p = t.position();
    t.SetPosition({xOfIndex(static_cast<float>(index)), p.y, p.z});
  }
}

void TransformHorizontalCentering::RebuildWithExtremeValue() {
  const float extreme = std::fabs(_extremeValue);
  // Also keeps the division below from having a zero divisor.
  if (_objects.size() < 2) {
    Place([](float) { return 0.0f; });
    return;
  }
  // Five objects and an extreme of 8 give a step of 4: -8, -4, 0, 4, 8.
  const float step = extreme * 2 / static_cast<float>(_objects.size() - 1);
  Place([&](float i) { return step * i - extreme; });
}

void TransformHorizontalCentering::RebuildWithOffset() {
  if (_objects.empty()) return;
  const float extreme = std::fabs(_offset * static_cast<float>(_objects.size() - 1) * 0.5f);
  Place([&](float i) { return _offset * i - extreme; });
}

}  // namespace ui

/*
 * Repeats a relative move, stepping back by the same distance before each restart so that the
 * cloud doesn't creep away from its path.
 */
#include "delivery/CityCloudAnimation.h"

#include "tween/Shortcuts.h"

namespace delivery {

void CityCloudAnimation::Drift() {
  tween::LocalMoveX(transform(), moveDistance, DriftTime)
      .SetRelative()
      .SetEase(tween::Ease::Linear)
      .OnComplete([this] {
        engine::Vector3 p = transform().localPosition();
        p.x -= moveDistance;
        transform().SetLocalPosition(p);
        Drift();
      });
}

}  // namespace delivery

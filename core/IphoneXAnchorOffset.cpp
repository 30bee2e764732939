/*
 * Turns the side of the toolkit anchor on the same object into a signed horizontal offset, which
 * is returned but not applied.
 */
#include "core/IphoneXAnchorOffset.h"

#include "engine/GameObject.h"
#include "kit/CameraAnchor.h"

namespace core {

void IphoneXAnchorOffset::Awake() { _anchor = gameObject().GetComponent<kit::CameraAnchor>(); }

int IphoneXAnchorOffset::CalculateOffset() const {
  const kit::CameraAnchor* anchor = _anchor.get();
  // Before Awake, or with no anchor on the object, the offset is 0.
  if (!anchor) return 0;
  const int point = static_cast<int>(anchor->anchorPoint);
  if (IsLeftAnchor(point)) return AnchorOffset;
  if (IsRightAnchor(point)) return -AnchorOffset;
  return 0;
}

}  // namespace core

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "kit/ScrollableArea.h"
#include "tween/Tween.h"

namespace ui {

class KitUIPageScrollableArea;

/// The page mode of a toolkit scroll area, kept beside the area on its object: while a
/// page component is attached, the area keeps a current page, and every drag that ends
/// pins its offset to a page item instead of coasting freely.
class ScrollableAreaPageMode : public engine::Behaviour, public kit::ScrollAreaExtension {
 public:
  /// The area's page mode on that object, made on first use.
  static ScrollableAreaPageMode& For(kit::ScrollableArea& area);

  /// The attached page component; page mode is on exactly while it is set.
  engine::Ref<KitUIPageScrollableArea> PageScrollableArea;

  /// Raised with the new current page.
  engine::Sink<int> OnPageChanged() { return engine::Sink(_onPageChanged); }
  /// Raised with the current page when a pin motion arrives.
  engine::Sink<int> OnPinToPageComplete() { return engine::Sink(_onPinToPageComplete); }

  bool PageModeOn() const { return static_cast<bool>(PageScrollableArea); }
  /// The current page in page mode, else -1.
  int PageIndex() const { return PageModeOn() ? _cachedPageIndex : -1; }
  /// The item nearest to the content's position (its negated local position against the
  /// content container's); the first on ties.
  int _newPageIndex() const;
  /// Whether a press armed a pin that has not started yet.
  bool PinArmed() const { return _pinToElement; }
  bool IsPinning() const { return _pinToElementTween.IsActive(); }

  void OnDestroy() override;

  // ---- the area's decision points ----
  void OnPress(kit::ScrollableArea& area) override;
  void OnReleaseWithoutSwipe(kit::ScrollableArea& area) override;
  void OnDragStep(kit::ScrollableArea& area) override;
  bool OnCoast(kit::ScrollableArea& area) override;

 private:
  kit::ScrollableArea& Area() const;
  const std::vector<engine::Ref<engine::GameObject>>& _elements() const;
  float _minVelocityForPinElements() const;
  float Along(engine::Vector3 v) const;
  /// The index of the item whose local position (times `sign`) is nearest the point, the
  /// first on ties; -1 without items.
  int NearestItem(engine::Vector3 point, float sign = 1.0f) const;
  /// Where inertia at the current swipe velocity would bring the offset to rest.
  float ProjectedOffset() const;
  void RecalculateCurrentPage();
  void PinTo(int item, float velocity);

  int _cachedPageIndex = 0;
  bool _pinToElement = false;
  tween::Tween _pinToElementTween;

  engine::Event<int> _onPageChanged;
  engine::Event<int> _onPinToPageComplete;
};

}  // namespace ui

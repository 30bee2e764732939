#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace kit {
class ScrollableArea;
}

namespace ui {

class ScrollableAreaPageMode;

/// A page layer over a toolkit scroll area: lays its items out one page apart, switches the
/// area into page mode when enabled, and relays the area's scroll and page events.
class KitUIPageScrollableArea : public engine::Behaviour {
 public:
  engine::Ref<kit::ScrollableArea> _scrollableArea;
  /// The page items, in order.
  std::vector<engine::Ref<engine::GameObject>> _items;
  /// Page spacing along the area's axis.
  float _offset = 15.5f;
  /// The slowest a pin moves: this times 20 units per second.
  float minVelocityForPinElements = 1.0f;

  engine::Sink<> OnStartScrolling() { return engine::Sink(_onStartScrolling); }
  engine::Sink<> OnScroll() { return engine::Sink(_onScroll); }
  engine::Sink<> OnEndScroll() { return engine::Sink(_onEndScroll); }
  engine::Sink<int> OnPageChanged() { return engine::Sink(_onPageChanged); }
  engine::Sink<int> OnPinToPageComplete() { return engine::Sink(_onPinToPageComplete); }

  kit::ScrollableArea* ScrollableArea() const { return _scrollableArea.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& Items() const { return _items; }
  float MinVelocityForPinElements() const { return minVelocityForPinElements; }
  /// The area's current page in page mode; -1 until this component has attached itself.
  int CurrentItemIndex() const;

  /// Scales the inertia projection by swipe velocity; always 1 here.
  virtual float SensitivityMultiplier(float /*velocity*/) const { return 1.0f; }

  void SetElements(std::vector<engine::Ref<engine::GameObject>> elements, float offset);
  /// Item i at `_offset` * i (to 2 decimals) along the area's axis; its other coordinates stay.
  void SortItems();
  /// Tweens the content container's local x to the page (clamped) over `time`, raising
  /// OnScroll on every step, then OnEndScroll and the callback. The area's offset and
  /// current page do not change.
  tween::Tween MoveToPos(int newPos, float time, std::function<void()> callback);
  /// Puts the content container on the page (clamped) at once.
  void MoveToPos(int newPos);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void OnScrollableAreaScroll(kit::ScrollableArea& area);
  virtual void OnScrollableAreaStartScroll();
  virtual void OnScrollableAreaEndScroll();
  virtual void OnScrollableAreaPageChanged(int page);
  virtual void OnScrollableAreaPinToPageComplete(int page);

 private:
  int ClampPage(int page) const;

  engine::Ref<ScrollableAreaPageMode> _pageMode;
  engine::Connections _areaEvents;

  engine::Event<> _onStartScrolling;
  engine::Event<> _onScroll;
  engine::Event<> _onEndScroll;
  engine::Event<int> _onPageChanged;
  engine::Event<int> _onPinToPageComplete;
};

}  // namespace ui

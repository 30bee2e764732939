/*
 * Connects a scroll area, its page mode and a list of items. OnEnable subscribes to the area and
 * registers this component with the page mode; events then pass through the virtual handlers to
 * this component's own events. SetElements and SortItems place the items, while MoveToPos shifts
 * the content container directly. The registration outlives disabling and is given up in
 * OnDestroy.
 */
#include "ui/KitUIPageScrollableArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Transform.h"
#include "kit/ScrollableArea.h"
#include "kit/UIItem.h"
#include "ui/ScrollableAreaPageMode.h"

namespace ui {

int KitUIPageScrollableArea::CurrentItemIndex() const {
  ScrollableAreaPageMode* mode = _pageMode.get();
  // Gives -1 also when another component has since registered with the same page mode.
  return mode && mode->PageScrollableArea.get() == this ? mode->PageIndex() : -1;
}

void KitUIPageScrollableArea::SetElements(std::vector<engine::Ref<engine::GameObject>> elements, float offset) {
  _items = std::move(elements);
  _offset = offset;
  SortItems();
}

void KitUIPageScrollableArea::SortItems() {
  kit::ScrollableArea* area = _scrollableArea.get();
  bool vertical = area && area->scrollAxis == kit::ScrollAxis::Vertical;
  for (size_t i = 0; i < _items.size(); ++i) {
    engine::GameObject* item = _items[i].get();
    // An empty entry still uses up its index, leaving a gap one page wide.
    if (!item) continue;
    engine::Vector3 p = item->transform().localPosition();
    // Rounds to hundredths: offset 0.333 at index 2 gives 0.666, stored as 0.67.
    float at = std::round(_offset * static_cast<float>(i) * 100.0f) / 100.0f;
    (vertical ? p.y : p.x) = at;
    item->transform().SetLocalPosition(p);
  }
}

int KitUIPageScrollableArea::ClampPage(int page) const {
  // The inner max keeps the upper bound at 0 for an empty list; -1 would break std::clamp, which
  // needs low <= high. With 4 items, page 7 becomes 3.
  return std::clamp(page, 0, std::max(0, static_cast<int>(_items.size()) - 1));
}

tween::Tween KitUIPageScrollableArea::MoveToPos(int newPos, float time, std::function<void()> callback) {
  kit::ScrollableArea* area = _scrollableArea.get();
  engine::GameObject* content = area ? area->contentContainer.get() : nullptr;
  // Without a content container the returned tween is empty and the callback is never called.
  if (!content) return {};
  int page = ClampPage(newPos);
  // The content moves against the page direction: page 2 at spacing 15.5 puts it at x = -31.
  return tween::LocalMoveX(content->transform(), -_offset * static_cast<float>(page), time)
      .SetTarget(gameObject())  // ends with this component's object too
      .OnUpdate([this] { _onScroll.Raise(); })
      .OnComplete([this, callback = std::move(callback)] {
        _onEndScroll.Raise();
        if (callback) callback();
      });
}

// Unlike the timed overload, this raises no scroll events.
void KitUIPageScrollableArea::MoveToPos(int newPos) {
  kit::ScrollableArea* area = _scrollableArea.get();
  engine::GameObject* content = area ? area->contentContainer.get() : nullptr;
  if (!content) return;
  engine::Vector3 p = content->transform().localPosition();
  p.x = -_offset * static_cast<float>(ClampPage(newPos));
  content->transform().SetLocalPosition(p);
}

void KitUIPageScrollableArea::OnEnable() {
  kit::ScrollableArea* area = _scrollableArea.get();
  if (!area) return;
  ScrollableAreaPageMode& mode = ScrollableAreaPageMode::For(*area);
  // OnDisable clears these connections, so enabling again does not deliver each event twice.
  _areaEvents += area->onScroll().Subscribe([this](kit::ScrollableArea& a) { OnScrollableAreaScroll(a); });
  _areaEvents += mode.OnPageChanged().Subscribe([this](int page) { OnScrollableAreaPageChanged(page); });
  _areaEvents += mode.OnPinToPageComplete().Subscribe([this](int page) { OnScrollableAreaPinToPageComplete(page); });
  if (kit::UIItem* background = area->backgroundButton.get()) {
    _areaEvents += background->OnDown().Subscribe([this] { OnScrollableAreaStartScroll(); });
    // Releasing the background raises OnEndScroll, as does a finished MoveToPos tween, so
    // listeners can get it from either source.
    _areaEvents += background->OnRelease().Subscribe([this] { OnScrollableAreaEndScroll(); });
  }
  mode.PageScrollableArea = this;
  _pageMode = &mode;
}

// Page mode stays on: the component remains the area's page component while disabled.
void KitUIPageScrollableArea::OnDisable() { _areaEvents.Clear(); }

void KitUIPageScrollableArea::OnDestroy() {
  // Clears the registration only while it is still this component's, so a later owner keeps its
  // place.
  if (ScrollableAreaPageMode* mode = _pageMode.get(); mode && mode->PageScrollableArea.get() == this)
    mode->PageScrollableArea.reset();
}

// An override of one of these handlers has to call the base version, or the matching public event
// is not raised.
void KitUIPageScrollableArea::OnScrollableAreaScroll(kit::ScrollableArea&) { _onScroll.Raise(); }
void KitUIPageScrollableArea::OnScrollableAreaStartScroll() { _onStartScrolling.Raise(); }
void KitUIPageScrollableArea::OnScrollableAreaEndScroll() { _onEndScroll.Raise(); }
void KitUIPageScrollableArea::OnScrollableAreaPageChanged(int page) { _onPageChanged.Raise(page); }
void KitUIPageScrollableArea::OnScrollableAreaPinToPageComplete(int page) { _onPinToPageComplete.Raise(page); }

}  // namespace ui

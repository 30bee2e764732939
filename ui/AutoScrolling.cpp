/*
 * Drives a scroll area's value to 1 at constant speed with a tween that a delayed call starts.
 * Pressing the area's background button cancels that call and kills the tween; releasing it
 * schedules a new call, which scrolls only while the completed flag is clear. The tween's kill
 * callback sets that flag, so a release has to clear it first for a repeatable list.
 */
#include "ui/AutoScrolling.h"

#include "kit/ScrollableArea.h"
#include "kit/UIItem.h"

namespace ui {

void AutoScrolling::Start() {
  if (_autoStart) Invoke("StartAutoScroll", _startScrollingDelay, [this] { StartAutoScroll(); });
}

void AutoScrolling::OnEnable() {
  kit::ScrollableArea* area = _scrollableArea.get();
  kit::UIItem* background = area ? area->backgroundButton.get() : nullptr;
  if (!background) return;
  _touches += background->OnDown().Subscribe([this] { StopAutoScroll(); });
  _touches += background->OnRelease().Subscribe([this] { ScrollComplete(); });
}

void AutoScrolling::OnDisable() { _touches.Clear(); }

void AutoScrolling::StartAutoScroll() {
  kit::ScrollableArea* area = _scrollableArea.get();
  if (_scrollCompleted || !area) return;
  float range = area->ContentLength() - area->VisibleAreaLength();
  // Nothing to scroll: done at once.
  if (!(range > 0)) {
    _scrollCompleted = true;
    return;
  }
  // The tween works on a value that ends at 1, not on units, so the speed is divided by the range:
  // 0.75 over a range of 3 gives 0.25 per second, four seconds for a full run from 0.
  _scrollTweener = tween::To([area] { return area->Value(); }, [area](float v) { area->SetValue(v); }, 1.0f,
                             _scrollSpeed / range)
                       .SetSpeedBased()
                       .SetEase(tween::Ease::Linear)
                       .SetTarget(gameObject())
                       .OnKill([this] {
                         _scrollTweener = {};
                         _scrollCompleted = true;
                       });
}

void AutoScrolling::StopAutoScroll() {
  CancelInvoke("StartAutoScroll");
  _scrollTweener.Kill();
}

void AutoScrolling::ScrollComplete() {
  if (_repeatableScroll) _scrollCompleted = false;
  // Dropping the pending call first keeps quick repeated releases from queuing several starts.
  CancelInvoke("StartAutoScroll");
  Invoke("StartAutoScroll", _startScrollingDelay, [this] { StartAutoScroll(); });
}

}  // namespace ui

/*
 * Turns the first finger's touches into a horizontal drag of the content, then a tween onto a
 * page. While scrolling is active, Update reads the touch and acts on its phase: the start records
 * an anchor, a move shifts the content by it, and the end picks a page from speed or position. The
 * page index changes as soon as the page is picked, while the scrolling flag falls only when the
 * tween arrives.
 */
#include "ui/SoftClosingScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Camera.h"
#include "physics/Input.h"
#include "ui/BaseScrollPageController.h"

namespace ui {

void SoftClosingScroll::Start() {
  OnStart();
  UnitStartPos();
}

int SoftClosingScroll::NearestPage() const {
  engine::GameObject* content = _scrollableObject.get();
  if (!content || _offset == 0) return 0;
  // An offset of -10 and a local x of -26 give 2.6, so page 3. The check above keeps a zero offset
  // out of the division.
  return static_cast<int>(std::nearbyint(content->transform().localPosition().x / _offset));
}

void SoftClosingScroll::UnitStartPos() { _currentID = std::abs(NearestPage()); }

void SoftClosingScroll::Update() {
  OnUpdate();
  if (!IsScrollActive) return;
  ReadTouch();
  OnUpdateIsScrollActive();
}

void SoftClosingScroll::ReadTouch() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  // Other fingers are ignored even when one comes first in the list.
  if (touch.fingerId != 0) return;
  engine::Camera* camera = _camera.get();
  if (!camera || !_scrollableObject) return;
  _currentTouchPos = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  switch (touch.phase) {
    case engine::TouchPhase::Began: ScrollStart(); break;
    case engine::TouchPhase::Moved: Scroll(); break;
    case engine::TouchPhase::Ended: ScrollEnd(); break;
    default: break;
  }
}

void SoftClosingScroll::ScrollStart() {
  // A snap cut short here never runs its completion, so _isScrolling stays set until a later snap
  // ends.
  _tween.Kill();
  _startTouchPos = _currentTouchPos;
  // The gap from content to finger, held through the drag: finger at 5 and content at -10 give 15,
  // so a finger at 3 puts the content at -12.
  _deltaPos = _currentTouchPos.x - _scrollableObject->transform().localPosition().x;
  _timeOnTapBegin = engine::Time::time();
}

void SoftClosingScroll::Scroll() {
  if (!_isScrolling && std::fabs(_currentTouchPos.x - _startTouchPos.x) > 0.1f) {
    _isScrolling = true;
    OnStartScroll();
  }
  engine::Transform& content = _scrollableObject->transform();
  engine::Vector3 p = content.localPosition();
  // The clamp needs _scrollLenght to be zero or more, or its bounds would be reversed.
  p.x = std::clamp(_currentTouchPos.x - _deltaPos, -_scrollLenght, 0.0f);
  content.SetLocalPosition(p);
  // Re-anchored at the clamp, so moving back after pulling past an end moves the content at once.
  _deltaPos = _currentTouchPos.x - p.x;
}

void SoftClosingScroll::ScrollEnd() {
  _deltaPos = 0;
  _timeOnTapEnd = engine::Time::time();
  float moved = _currentTouchPos.x - _startTouchPos.x;
  _touchLenght = std::fabs(moved);
  double held = _timeOnTapEnd - _timeOnTapBegin;
  int page;
  // A hold time of zero goes to the nearest page instead of dividing. Moving 3 units in 0.1 s is
  // 30 per second, above the limit of 20, so it counts as a flick.
  if (held > 0 && _touchLenght / held > kFlickSpeed) {
    // A leftward flick goes one page up from _currentID, the page before the drag. The inner max
    // keeps the upper bound from dropping below 0 when there are no elements.
    page = std::clamp(moved < 0 ? _currentID + 1 : _currentID - 1, 0, std::max(0, _elemsCount - 1));
  } else {
    page = NearestPage();
  }
  MoveToPos(page, _smoothScrollTime, {});
}

void SoftClosingScroll::MoveToPos(int newPos, float time, std::function<void()> callback) {
  _currentID = newPos;
  _tween.Kill();
  _tween = tween::LocalMoveX(_scrollableObject->transform(), _offset * static_cast<float>(newPos), time)
               .SetEase(_moveModel)
               .OnComplete([this, self = engine::Ref<SoftClosingScroll>(this), callback = std::move(callback)] {
                 if (!self) return;  // the content outlived this scroll
                 _isScrolling = false;
                 OnEndScroll();
                 if (callback) callback();
               });
}

void SoftClosingScroll::MoveToPos(int newPos) {
  _currentID = newPos;
  engine::Transform& content = _scrollableObject->transform();
  engine::Vector3 p = content.localPosition();
  p.x = _offset * static_cast<float>(newPos);
  content.SetLocalPosition(p);
}

void SoftClosingScroll::UpdateScrollPages(int idx) {
  if (BaseScrollPageController* pages = _pageController.get()) pages->RefreshPageState(idx);
}

void SoftClosingScroll::SetScrollPagesState(bool state) {
  if (BaseScrollPageController* pages = _pageController.get()) pages->gameObject().SetActive(state);
}

}  // namespace ui

/*
 * Drags a row of pages with the first finger and settles it on a whole page. Update calls
 * ReadTouch, which moves the content while the finger is down and hands the chosen page to the
 * timed MoveToPos on release; the tween's completion then clears the scrolling flag. Pages sit at
 * _offset * i inside the content, so the content goes to -_offset * i to bring page i into view.
 */
#include "ui/PageScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Camera.h"
#include "physics/Input.h"

namespace ui {

float PageScroll::ScrollLength() const {
  // The gaps between pages count, not the pages: 4 pages at 15.5 give 46.5, and zero or one page
  // gives 0.
  return std::fabs(_offset * static_cast<float>(std::max(0, ElementsCount() - 1)));
}

void PageScroll::SetCamera(engine::Camera* camera) { _camera = camera; }

void PageScroll::SetElements(std::vector<engine::Ref<engine::GameObject>> elements, float offset) {
  _elems = std::move(elements);
  _offset = offset;
  SortItems();
}

void PageScroll::SortItems() {
  for (size_t i = 0; i < _elems.size(); ++i) {
    engine::GameObject* page = _elems[i].get();
    if (!page) continue;
    engine::Vector3 p = page->transform().localPosition();
    p.x = std::round(_offset * static_cast<float>(i) * 100.0f) / 100.0f;
    page->transform().SetLocalPosition(p);
  }
}

void PageScroll::Awake() { SortItems(); }

void PageScroll::Update() {
  if (_isScrollActive) ReadTouch();
}

void PageScroll::ReadTouch() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.fingerId != 0) return;
  engine::Camera* camera = _camera.get();
  engine::GameObject* content = _content.get();
  if (!camera || !content) return;
  engine::Vector3 point = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  engine::Transform& t = content->transform();
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // Stops a slide still under way, so that the tween and the finger do not both set x.
      _tween.Kill();
      _tween = {};
      _startTouchPos = point;
      _timeOnTapBegin = engine::Time::time();
      // Where the finger holds the content: content at -15.5 touched at 2 stores 17.5, so the
      // first move does not make it jump.
      _deltaPos = point.x - t.localPosition().x;
      _onStartScrolling.Raise();
      break;
    case engine::TouchPhase::Moved: {
      if (std::fabs(_startTouchPos.x - point.x) > 0.1f) _isScrolling = true;
      engine::Vector3 p = t.localPosition();
      p.x = std::clamp(point.x - _deltaPos, -ScrollLength(), 0.0f);
      t.SetLocalPosition(p);
      // Re-anchored at the clamp, so at an end the content follows the finger back at once.
      _deltaPos = point.x - p.x;
      _onScrollingTick.Raise();
      break;
    }
    case engine::TouchPhase::Ended: {
      float moved = point.x - _startTouchPos.x;
      double held = engine::Time::time() - _timeOnTapBegin;
      int target;
      // A drag to the left goes a page forward: 3 units left in 0.1 s is 30 per second, above 20,
      // so page 1 gives 2. Testing held first avoids a division by zero.
      if (held > 0 && std::fabs(moved) / held > kFlickSpeed) {
        target = _currentID - (moved > 0 ? 1 : -1);
      } else {
        float page = _offset != 0 ? std::fabs(t.localPosition().x / _offset) : 0.0f;
        target = static_cast<int>(std::nearbyint(page));  // halves to even
      }
      // The target can be -1 or one past the last page here; MoveToPos clamps it.
      MoveToPos(target, _smoothScrollTime, {});
      break;
    }
    default: break;
  }
}

void PageScroll::MoveToPos(int newPos, float time, std::function<void()> callback) {
  _onStartClosing.Raise(newPos, time);
  // Changes at the start of the move, so CurrentPage() already names the destination while the
  // content slides.
  _currentID = std::clamp(newPos, 0, std::max(0, ElementsCount() - 1));
  engine::GameObject* content = _content.get();
  if (!content) return;
  _tween.Kill();
  _tween = tween::LocalMoveX(content->transform(), -_offset * static_cast<float>(_currentID), time)
               .SetEase(_moveModel)
               .OnComplete([this, self = engine::Ref<PageScroll>(this), newPos, callback = std::move(callback)] {
                 if (!self) return;  // the content outlived the carousel
                 _isScrolling = false;
                 // Cleared before the callback, so a move that the callback starts keeps its own
                 // handle.
                 _tween = {};
                 if (callback) callback();
                 _onStopClosing.Raise(newPos);
               });
}

void PageScroll::MoveToPos(int newPos) {
  _currentID = std::clamp(newPos, 0, std::max(0, ElementsCount() - 1));
  if (engine::GameObject* content = _content.get()) {
    engine::Vector3 p = content->transform().localPosition();
    p.x = -_offset * static_cast<float>(_currentID);
    content->transform().SetLocalPosition(p);
  }
  _isScrolling = false;
}

}  // namespace ui

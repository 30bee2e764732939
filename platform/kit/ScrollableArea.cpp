/*
 * Scrolls a content object along one axis by finger, with coasting and a spring back from the
 * ends. The background item's events start and end a press, and Update feeds the pointer to DragTo
 * while it lasts. After a swipe swiping_ stays set, and Update uses it to coast or spring until
 * the content rests. Every move goes through Apply, which keeps the offset, the fraction and the
 * content's position in step.
 */
#include "kit/ScrollableArea.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Input.h"

namespace kit {
namespace {

constexpr float kSpringTime = 0.05f;
constexpr float kCoastGain = 20.0f;
constexpr float kCoastDamping = 2.5f;

// A critically damped spring towards target; speed is carried between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  // A dt of 0 leaves both value and speed unchanged: temp is 0 and decay is 1, so the result is
  // target + change, which is current.
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

float ScrollableArea::Range() const { return std::max(0.0f, contentLength_ - visibleLength_); }

void ScrollableArea::SetContentLength(float length) {
  contentLength_ = std::max(0.0f, length);
  Refit();
}

void ScrollableArea::SetVisibleAreaLength(float length) {
  visibleLength_ = std::max(0.0f, length);
  Refit();
}

// A new range keeps the fraction where it was.
void ScrollableArea::Refit() { Apply(value_ * Range(), true); }

void ScrollableArea::SetValue(float fraction) {
  if (std::isnan(fraction)) fraction = 0;
  if (fixedScroll) fraction = engine::Clamp01(fraction);
  Apply(fraction * Range(), true);
}

void ScrollableArea::SetOffset(float offset) { Apply(std::isnan(offset) ? 0.0f : offset, true); }

void ScrollableArea::Apply(float offset, bool raise) {
  float range = Range();
  if (fixedScroll) offset = std::clamp(offset, 0.0f, range);
  offset_ = offset;
  // Without fixedScroll the fraction may leave 0 to 1: an offset of -2 in a range of 10 gives
  // -0.2. Content that fits has no range and reports 0.
  float value = range > 0 ? offset / range : 0.0f;
  if (auto* content = contentContainer.get()) {
    engine::Vector3 p = content->transform().localPosition();
    if (scrollAxis == ScrollAxis::Horizontal)
      p.x = -offset_;
    else
      p.y = offset_;
    content->transform().SetLocalPosition(p);
  }
  // The content has already been moved; only the event depends on a changed fraction.
  if (value == value_) return;
  value_ = value;
  if (raise) onScroll_.Raise(*this);
}

void ScrollableArea::Press(engine::Vector2 worldPoint) {
  pressed_ = true;
  canScroll_ = allowSwipeScrolling && contentLength_ > visibleLength_;
  if (!canScroll_) return;
  swiping_ = false;
  velocity_ = 0;
  springSpeed_ = 0;
  pressPoint_ = Along(worldPoint);
  pressOffset_ = offset_;
  if (extension) extension->OnPress(*this);
}

void ScrollableArea::DragTo(engine::Vector2 worldPoint) {
  if (!pressed_ || !canScroll_) return;
  // Measured from the press point and not the last step, so rounding does not build up over a long
  // drag.
  float moved = Along(worldPoint) - pressPoint_;
  if (!swiping_) {
    if (std::fabs(moved) <= kFirstScrollThreshold) return;
    swiping_ = true;
  }
  // Dragging left or up brings later content into view.
  float target = scrollAxis == ScrollAxis::Horizontal ? pressOffset_ - moved : pressOffset_ + moved;
  if (!fixedScroll) {
    // Past an end the content follows the finger at half speed.
    float range = Range();
    // With a range of 10, a target of 14 becomes 12 and a target of -4 becomes -2.
    if (target < 0) target *= 0.5f;
    if (target > range) target = range + (target - range) * 0.5f;
  }
  float before = offset_;
  Apply(target, true);
  // This is distance per drag step, not per second; the coast in Update scales it by kCoastGain.
  velocity_ = offset_ - before;
  if (extension) extension->OnDragStep(*this);
}

void ScrollableArea::Release() {
  if (!pressed_) return;
  pressed_ = false;
  // After a swipe the velocity is kept for Update to coast on; a press without one clears it.
  if (!canScroll_ || swiping_) return;
  velocity_ = 0;
  if (extension) extension->OnReleaseWithoutSwipe(*this);
}

void ScrollableArea::OnEnable() {
  UIItem* bg = backgroundButton.get();
  if (!bg) return;
  backgroundLinks_ += bg->OnDown().Subscribe([this] {
    engine::Vector2 p;
    if (PointerWorld(p)) Press(p);
  });
  backgroundLinks_ += bg->OnRelease().Subscribe([this] {
    engine::Vector2 p;
    // Takes in the final pointer position before the press ends.
    if (pressed_ && PointerWorld(p)) DragTo(p);
    Release();
  });
}

bool ScrollableArea::PointerWorld(engine::Vector2& out) const {
  UIItem* bg = backgroundButton.get();
  engine::Camera* cam = bg ? bg->pressCamera() : nullptr;
  if (!cam) return false;
  engine::Vector2 screen;
  // A touch takes precedence over the mouse.
  if (engine::Input::touchCount() > 0)
    screen = engine::Input::GetTouch(0).position;
  else {
    engine::Vector3 m = engine::Input::mousePosition();
    screen = {m.x, m.y};
  }
  engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  out = {w.x, w.y};
  return true;
}

void ScrollableArea::Update() {
  if (pressed_) {
    engine::Vector2 p;
    if (PointerWorld(p)) DragTo(p);
    return;
  }
  if (!swiping_) return;
  float dt = engine::Time::unscaledDeltaTime();
  float range = Range();
  float threshold = std::max(0.001f * visibleLength_, 1e-4f);
  float offset = offset_;
  // Past an end the spring replaces coasting. Clearing the velocity keeps the content from
  // coasting on once it is back at the end.
  if (offset < 0 || offset > range) {
    float end = offset < 0 ? 0.0f : range;
    offset = SmoothDamp(offset, end, springSpeed_, kSpringTime, dt);
    if (std::fabs(springSpeed_) < threshold) offset = end;
    velocity_ = 0;
  } else if (extension && extension->OnCoast(*this)) {
    swiping_ = false;
    return;
  } else if (velocity_ != 0) {
    // A velocity of 0.1 at dt 0.02 moves the content by 0.04 and then decays to 0.095.
    offset += velocity_ * dt * kCoastGain;
    velocity_ = std::fabs(velocity_) <= threshold ? 0.0f : engine::Lerp(velocity_, 0.0f, dt * kCoastDamping);
    // Apply will clamp this offset to the end, so the remaining speed is dropped.
    if (fixedScroll && (offset < 0 || offset > range)) velocity_ = 0;
  } else {
    swiping_ = false;
    springSpeed_ = 0;
    return;
  }
  Apply(offset, true);
}

void ScrollableArea::OnDisable() {
  // OnEnable subscribes anew, so links left here would handle each press twice.
  backgroundLinks_.Clear();
  pressed_ = false;
  swiping_ = false;
  velocity_ = 0;
}

}  // namespace kit

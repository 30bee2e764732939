/*
 * Makes a scroll area come to rest on items instead of at arbitrary offsets. A press stops any
 * running pin and arms a new one; a release or a coast then picks the nearest item, and PinTo
 * slides the offset to it. For a coast, the item is chosen from where the swipe would have ended.
 * Drag steps and pin steps both refresh the cached page, which raises the page event when it
 * changes.
 */
#include "ui/ScrollableAreaPageMode.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/KitUIPageScrollableArea.h"

namespace ui {
namespace {

constexpr float kCoastGain = 20.0f;
constexpr float kCoastDamping = 2.5f;
constexpr float kPinSpeedGain = 20.0f;

float Distance(engine::Vector3 a, engine::Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Reuses the component if the object already has one, so repeated calls give the same mode and
// attach it again as the extension.
ScrollableAreaPageMode& ScrollableAreaPageMode::For(kit::ScrollableArea& area) {
  auto* mode = area.gameObject().GetComponent<ScrollableAreaPageMode>();
  if (!mode) mode = area.gameObject().AddComponent<ScrollableAreaPageMode>();
  area.extension = mode;
  return *mode;
}

void ScrollableAreaPageMode::OnDestroy() {
  // The tween's callbacks use this component and its area, so it must not outlive them.
  _pinToElementTween.Kill();
  // Cleared only if it still points here, so an extension set by someone else survives.
  if (auto* area = gameObject().GetComponent<kit::ScrollableArea>(); area && area->extension == this)
    area->extension = nullptr;
}

kit::ScrollableArea& ScrollableAreaPageMode::Area() const {
  return *gameObject().GetComponent<kit::ScrollableArea>();
}

const std::vector<engine::Ref<engine::GameObject>>& ScrollableAreaPageMode::_elements() const {
  // Static, because the method returns a reference that must stay valid when there is no page
  // area.
  static const std::vector<engine::Ref<engine::GameObject>> none;
  KitUIPageScrollableArea* page = PageScrollableArea.get();
  return page ? page->Items() : none;
}

float ScrollableAreaPageMode::_minVelocityForPinElements() const {
  KitUIPageScrollableArea* page = PageScrollableArea.get();
  return page ? page->MinVelocityForPinElements() : 0.0f;
}

float ScrollableAreaPageMode::Along(engine::Vector3 v) const {
  return Area().scrollAxis == kit::ScrollAxis::Horizontal ? v.x : v.y;
}

// Returns the index of the closest live item, or -1 if there is none. On a tie the lower index
// wins. `sign` flips item positions to match the content's: with -1, an item at x 300 is nearest
// when the content is at x -300.
int ScrollableAreaPageMode::NearestItem(engine::Vector3 point, float sign) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  const auto& items = _elements();
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* item = items[i].get();
    if (!item) continue;
    float d = Distance(item->transform().localPosition() * sign, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int ScrollableAreaPageMode::_newPageIndex() const {
  engine::GameObject* content = Area().contentContainer.get();
  if (!content) return _cachedPageIndex;
  // The content stands at the negated position of the item it shows.
  int best = NearestItem(content->transform().localPosition(), -1.0f);
  return best < 0 ? _cachedPageIndex : best;
}

void ScrollableAreaPageMode::RecalculateCurrentPage() {
  if (!PageModeOn()) return;
  int page = _newPageIndex();
  // The event marks a change, so drag and tween steps that stay on the same page raise nothing.
  if (page == _cachedPageIndex) return;
  _cachedPageIndex = page;
  _onPageChanged.Raise(page);
}

void ScrollableAreaPageMode::OnPress(kit::ScrollableArea& area) {
  if (!PageModeOn()) return;
  _pinToElementTween.Kill();
  _pinToElementTween = {};
  // Arms the pin so that OnCoast acts even at zero velocity; PinTo disarms it.
  _pinToElement = true;
  area.SetSwipeVelocity(0);
}

void ScrollableAreaPageMode::OnDragStep(kit::ScrollableArea&) { RecalculateCurrentPage(); }

void ScrollableAreaPageMode::OnReleaseWithoutSwipe(kit::ScrollableArea& area) {
  if (!PageModeOn()) return;
  area.SetSwipeVelocity(0);
  if (!area.fixedScroll || !_pinToElement) return;
  engine::GameObject* content = area.contentContainer.get();
  // The content supplies the coordinates across the scroll axis; the one along it is replaced by
  // the current offset.
  engine::Vector3 point = content ? content->transform().localPosition() : engine::Vector3{};
  if (area.scrollAxis == kit::ScrollAxis::Horizontal)
    point.x = area.Offset();
  else
    point.y = area.Offset();
  PinTo(NearestItem(point), 0);
}

// Simulates the rest of the swipe in steps of the current frame time and returns the offset where
// it would stop. At dt 0.02 each step moves 0.4 times the velocity, then keeps 95% of it, so the
// total comes to about 8 times the starting velocity, before sensitivity.
float ScrollableAreaPageMode::ProjectedOffset() const {
  const kit::ScrollableArea& area = Area();
  float dt = engine::Time::unscaledDeltaTime();
  // The lower bound keeps the loop short even when the visible length is zero.
  float threshold = std::max(0.001f * area.VisibleAreaLength(), 1e-4f);
  float p = area.Offset();
  float v = area.swipeVelocity();
  // Without frame time the velocity would never decay: the offset then stays where it is.
  if (!(dt > 0)) return p;
  float sensitivity = PageScrollableArea->SensitivityMultiplier(area.swipeVelocity());
  while (std::fabs(v) > threshold) {
    p += v * dt * kCoastGain * sensitivity;
    // Capped at 1 so that a long frame, 0.4 s or more, stops the motion instead of reversing it.
    v = engine::Lerp(v, 0.0f, std::min(1.0f, dt * kCoastDamping));
  }
  return p;
}

bool ScrollableAreaPageMode::OnCoast(kit::ScrollableArea& area) {
  if (!PageModeOn() || (area.swipeVelocity() == 0 && !_pinToElement)) return false;
  float p = ProjectedOffset();
  float offset = area.Offset();
  engine::Vector3 point{offset, offset, offset};
  if (area.scrollAxis == kit::ScrollAxis::Horizontal)
    point.x = p;
  else
    point.y = p;
  PinTo(NearestItem(point), area.swipeVelocity());
  // The pin takes over the motion, so the swipe velocity is cleared; with the flag also down, the
  // next call returns false until a new press or swipe.
  area.SetSwipeVelocity(0);
  _pinToElement = false;
  return true;
}

void ScrollableAreaPageMode::PinTo(int item, float velocity) {
  _pinToElement = false;
  if (item < 0) return;
  engine::GameObject* target = _elements()[static_cast<size_t>(item)].get();
  if (!target) return;
  float minimum = _minVelocityForPinElements();
  // Slow releases are raised to the minimum: with a minimum of 0.5, a velocity of 0.2 becomes 0.5
  // and the tween runs at 10 units per second.
  float speed = std::fabs(velocity) < minimum ? (velocity < 0 ? -minimum : minimum) : velocity;
  _pinToElementTween.Kill();
  float end = Along(target->transform().localPosition());
  kit::ScrollableArea* area = &Area();
  _pinToElementTween = tween::To([area] { return area->Offset(); },
                                 [this, area](float v) {
                                   area->SetOffset(v);
                                   // Refreshed at every step, so pages passed on the way raise
                                   // their change events and the cached index is current when the
                                   // pin completes.
                                   RecalculateCurrentPage();
                                 },
                                 end, std::fabs(speed) * kPinSpeedGain)
                           .SetSpeedBased()
                           .SetTarget(gameObject())
                           .OnComplete([this] {
                             _pinToElementTween = {};
                             _onPinToPageComplete.Raise(_cachedPageIndex);
                           });
}

}  // namespace ui

#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "kit/UIItem.h"

namespace kit {

class ScrollableArea;

/// Lets game code add behaviour (such as paging) to a scroll area at its decision points.
class ScrollAreaExtension {
 public:
  virtual ~ScrollAreaExtension() = default;
  /// A press on the background that can scroll the area.
  virtual void OnPress(ScrollableArea&) {}
  /// The press ended without swipe scrolling (a tap, or a press that never moved it).
  virtual void OnReleaseWithoutSwipe(ScrollableArea&) {}
  /// After each drag step while pressed.
  virtual void OnDragStep(ScrollableArea&) {}
  /// Each frame after release while swipe scrolling and within the ends. Return true to
  /// take over the motion; the area then ends its own swipe scrolling.
  virtual bool OnCoast(ScrollableArea&) { return false; }
};

enum class ScrollAxis { Horizontal, Vertical };

/// A scroll area of the toolkit: content of some length seen through a shorter window.
/// The offset runs from 0 to the range (content - visible); the content container is
/// drawn at -offset along x, or +offset along y. A drag moves it once the finger has gone
/// 0.1 along the axis; after release it coasts, and springs back when past an end.
class ScrollableArea : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> contentContainer;
  /// The touch item behind the content: its press drags the area (through the camera the
  /// press came through). Set before the area is enabled.
  engine::Ref<UIItem> backgroundButton;
  ScrollAxis scrollAxis = ScrollAxis::Vertical;
  bool allowSwipeScrolling = true;
  /// The offset stays within [0, range], also while dragged.
  bool fixedScroll = true;
  ScrollAreaExtension* extension = nullptr;

  static constexpr float kFirstScrollThreshold = 0.1f;

  float ContentLength() const { return contentLength_; }
  void SetContentLength(float length);
  float VisibleAreaLength() const { return visibleLength_; }
  void SetVisibleAreaLength(float length);
  /// Content minus visible length, never negative.
  float Range() const;

  /// The scroll fraction, offset / range (0 when nothing to scroll).
  float Value() const { return value_; }
  void SetValue(float fraction);
  float Offset() const { return offset_; }
  /// Stores the offset (clamped with fixed scroll), updates the fraction, moves the
  /// content and raises `onScroll` when the fraction changed.
  void SetOffset(float offset);

  /// Raised with the area whenever the fraction changes.
  engine::Sink<ScrollableArea&> onScroll() { return engine::Sink(onScroll_); }

  // ---- dragging (points in world units; the background item or a test calls these) ----
  void Press(engine::Vector2 worldPoint);
  void DragTo(engine::Vector2 worldPoint);
  void Release();

  bool isBackgroundPressed() const { return pressed_; }
  bool isSwipeScrollingInProgress() const { return swiping_; }
  /// Offset change per drag step; after release, what drives the coasting.
  float swipeVelocity() const { return velocity_; }
  void SetSwipeVelocity(float v) { velocity_ = v; }
  void StopSwipeScrolling() { swiping_ = false; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float Along(engine::Vector2 p) const { return scrollAxis == ScrollAxis::Horizontal ? p.x : p.y; }
  void Refit();
  void Apply(float offset, bool raise);
  /// Where the pressing finger is, in the world of the camera that took the press.
  bool PointerWorld(engine::Vector2& out) const;

  float contentLength_ = 0, visibleLength_ = 0;
  float value_ = 0, offset_ = 0;
  bool pressed_ = false, swiping_ = false, canScroll_ = false;
  float pressPoint_ = 0, pressOffset_ = 0, velocity_ = 0, springSpeed_ = 0;
  engine::Connections backgroundLinks_;

  engine::Event<ScrollableArea&> onScroll_;
};

}  // namespace kit

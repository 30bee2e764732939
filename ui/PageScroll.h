#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
}

namespace ui {

/// A swipe carousel: the first finger drags the content along x between its pages, and
/// when it lifts the content moves to a whole page: one on or back after a flick, else
/// the nearest (halves to the even page).
class PageScroll : public engine::Behaviour {
 public:
  /// Turns touch positions into world points.
  engine::Ref<engine::Camera> _camera;
  /// The pages, in order.
  std::vector<engine::Ref<engine::GameObject>> _elems;
  /// What moves.
  engine::Ref<engine::GameObject> _content;
  tween::EaseFn _moveModel = tween::Ease::OutSine;
  float _smoothScrollTime = 0.2f;
  /// The page width.
  float _offset = 15.5f;

  /// World units per second above which a release is a flick.
  static constexpr float kFlickSpeed = 20.0f;

  /// Raised with the requested (unclamped) page and the time when a move starts.
  engine::Sink<int, float> OnStartClosing() { return engine::Sink(_onStartClosing); }
  /// Raised with the requested (unclamped) page when a move ends.
  engine::Sink<int> OnStopClosing() { return engine::Sink(_onStopClosing); }
  /// A finger went down on the carousel.
  engine::Sink<> OnStartScrolling() { return engine::Sink(_onStartScrolling); }
  /// The finger moved the content.
  engine::Sink<> OnScrollingTick() { return engine::Sink(_onScrollingTick); }

  engine::Camera* Camera() const { return _camera.get(); }
  void SetCamera(engine::Camera* camera);
  /// Touches are read only while true.
  bool IsScrollActive() const { return _isScrollActive; }
  void SetScrollActive(bool active) { _isScrollActive = active; }
  /// Set once a drag has moved more than 0.1 in x; cleared when a move ends.
  bool IsScrolling() const { return _isScrolling; }
  int CurrentPage() const { return _currentID; }
  int ElementsCount() const { return static_cast<int>(_elems.size()); }
  /// |_offset| times (count - 1): how far the content can go left.
  float ScrollLength() const;

  void SetElements(std::vector<engine::Ref<engine::GameObject>> elements, float offset);
  /// Page i at local x = _offset * i, to 2 decimals; y and z stay.
  void SortItems();
  /// Moves to the page (clamped) over `time`: OnStartClosing first, then on arrival the
  /// callback and OnStopClosing.
  void MoveToPos(int newPos, float time, std::function<void()> callback);
  /// Puts the content on the page (clamped) at once, without events.
  void MoveToPos(int newPos);

  void Awake() override;
  void Update() override;

 private:
  void ReadTouch();

  bool _isScrollActive = true;
  bool _isScrolling = false;
  int _currentID = 0;
  float _deltaPos = 0;
  engine::Vector3 _startTouchPos{};
  double _timeOnTapBegin = 0;
  tween::Tween _tween;

  engine::Event<int, float> _onStartClosing;
  engine::Event<int> _onStopClosing;
  engine::Event<> _onStartScrolling;
  engine::Event<> _onScrollingTick;
};

}  // namespace ui

#pragma once
#include <functional>

#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
}

namespace ui {

class BaseScrollPageController;

/// A paged horizontal scroll: the content follows the first finger along x and, when it
/// lifts, snaps to a page: one page on after a flick, else the nearest one.
class SoftClosingScroll : public core::BaseSceneBehaviour {
 public:
  /// Turns touches into world points.
  engine::Ref<engine::Camera> _camera;
  /// The content that moves along its local x.
  engine::Ref<engine::GameObject> _scrollableObject;
  /// Local-x step from one page to the next (negative: page i lies at `_offset` * i).
  float _offset = 0;
  int _elemsCount = 1;
  /// While dragged the content's local x stays within [-_scrollLenght, 0].
  float _scrollLenght = 0;
  tween::EaseFn _moveModel;
  float _smoothScrollTime = 0.2f;
  /// Optional page dots.
  engine::Ref<BaseScrollPageController> _pageController;
  /// Touches are read only while true.
  bool IsScrollActive = true;

  /// World units per second above which a release is a flick.
  static constexpr float kFlickSpeed = 20.0f;

  void Start() override;
  void Update() override;

  int CurrentPage() const { return _currentID; }
  bool IsScrolling() const { return _isScrolling; }

  /// Snaps to the page over `time`; when the snap ends, OnEndScroll, then the callback.
  void MoveToPos(int newPos, float time, std::function<void()> callback);
  /// Puts the content on the page at once.
  void MoveToPos(int newPos);
  void UpdateScrollPages(int idx);
  void SetScrollPagesState(bool state);

 protected:
  virtual void OnStart() {}
  /// The current page from where the content stands.
  virtual void UnitStartPos();
  virtual void OnStartScroll() {}
  virtual void OnEndScroll() {}
  virtual void OnUpdate() {}
  virtual void OnUpdateIsScrollActive() {}

 private:
  void ReadTouch();
  void ScrollStart();
  void Scroll();
  void ScrollEnd();
  /// The nearest page of the content's position, halves to even.
  int NearestPage() const;

  int _currentID = 0;
  bool _isScrolling = false;
  float _deltaPos = 0;
  engine::Vector3 _startTouchPos{};
  engine::Vector3 _currentTouchPos{};
  float _touchLenght = 0;
  double _timeOnTapBegin = 0;
  double _timeOnTapEnd = 0;
  tween::Tween _tween;
};

}  // namespace ui

#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace kit {
class ScrollableArea;
}

namespace ui {

/// Scrolls a toolkit scroll area slowly to its end by itself. A touch stops it; a
/// repeatable one resumes `_startScrollingDelay` after the finger lifts, a plain one never.
class AutoScrolling : public engine::Behaviour {
 public:
  engine::Ref<kit::ScrollableArea> _scrollableArea;
  float _startScrollingDelay = 1.0f;
  /// Units per second.
  float _scrollSpeed = 0.75f;
  bool _autoStart = true;
  bool _repeatableScroll = false;

  bool ScrollCompleted() const { return _scrollCompleted; }
  bool IsScrolling() const { return _scrollTweener.IsActive(); }

  void StartAutoScroll();
  /// Cancels a pending start and stops a running scroll (which counts as completed).
  void StopAutoScroll();
  /// The finger lifted: a repeatable list may scroll again; the start is scheduled anew.
  void ScrollComplete();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _scrollCompleted = false;
  tween::Tween _scrollTweener;
  engine::Connections _touches;
};

}  // namespace ui

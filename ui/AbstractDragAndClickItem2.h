#pragma once
#include "engine/Math.h"
#include "engine/Time.h"
#include "ui/AbstractDragAndDropItem.h"

namespace ui {

/// A drag-and-drop item that takes a short, small drag for a tap on a fixed target.
template <class T, class U>
class AbstractDragAndClickItem2 : public AbstractDragAndDropItem<T, U> {
 public:
  /// Farther than this from the origin, the press is a drag.
  static constexpr float OffsetDistance = 0.2f;
  /// Held longer than this (seconds), the press is a drag.
  static constexpr float OffsetTime = 0.8f;

 protected:
  AbstractDragAndClickItem2() = default;

  void StartDrag() override {
    _isClick = true;
    _startClickTime = engine::Time::UtcNow();
  }

  void OnDrag() override {
    if (!_isClick) return;
    const float moved = engine::Vector3::Distance(this->transform().localPosition(), this->GetOriginPos());
    const std::chrono::duration<double> held = engine::Time::UtcNow() - _startClickTime;
    if (moved >= OffsetDistance || held.count() >= OffsetTime) _isClick = false;
  }

  void EndDrag() override {
    U* target = GetTarget();
    if (_isClick && target && target->Compare(this->_id())) {
      ClickAction(*target);
      return;
    }
    AbstractDragAndDropItem<T, U>::EndDrag();
  }

  /// The target a tap aims at; null for none.
  virtual U* GetTarget() = 0;
  virtual void ClickAction(U& target) { this->OnTargetPlace(target); }

 private:
  bool _isClick = false;
  engine::Time::Clock::time_point _startClickTime{};
};

}  // namespace ui

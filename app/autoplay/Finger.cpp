/*
 * Turns taps, drags, holds and the back key into simulated input spread over frames. Tap, Drag and
 * Back send only the press and note it; Settle, meant to run once a frame, sends the rest and
 * starts the pause that Free waits for. A hold is apart from this and ends only with Lift.
 */
#include "app/autoplay/Finger.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/Input.h"
#include "physics/InputDriver.h"

namespace app::autoplay {

namespace {
constexpr int kFinger = 0;
}

bool Finger::Settle(double now) {
  if (_drag) {
    // Calls 1 to 10 move the touch by tenths, so a drag from x 0 to 100 goes 10, 20 and on to 100;
    // call 11 lifts it at the target.
    if (++_drag->frame <= DragFrames) {
      const float t = static_cast<float>(_drag->frame) / DragFrames;
      engine::SendTouch(_drag->from + (_drag->to - _drag->from) * t, engine::TouchPhase::Moved, kFinger);
    } else {
      engine::SendTouch(_drag->to, engine::TouchPhase::Ended, kFinger);
      _drag.reset();
      _nextActionAt = now + _pauseSeconds;
    }
    return true;
  }
  if (_backDown) {
    engine::Input::system().PushKey(engine::KeyCode::Escape, false);
    _backDown = false;
    _nextActionAt = now + _pauseSeconds;
    return true;
  }
  if (!_tapAt) return false;
  engine::SendTouch(*_tapAt, engine::TouchPhase::Ended, kFinger);
  _tapAt.reset();
  _nextActionAt = now + _pauseSeconds;
  return true;
}

void Finger::Tap(const engine::GameObject& object, engine::Vector2 point) {
  engine::Log::Trace("autoplay", "tap " + object.name);
  _taps.push_back(object.name);
  engine::SendTouch(point, engine::TouchPhase::Began, kFinger);
  // Kept so that the lift lands on the same point as the press.
  _tapAt = point;
}

void Finger::Drag(const engine::GameObject& object, engine::Vector2 from, const engine::GameObject& target,
                  engine::Vector2 to) {
  engine::Log::Trace("autoplay", "drag " + object.name + " -> " + target.name);
  _taps.push_back(object.name);
  engine::SendTouch(from, engine::TouchPhase::Began, kFinger);
  _drag = DragUnderWay{from, to, 0};
}

void Finger::Back() {
  engine::Log::Trace("autoplay", "back");
  engine::Input::system().PushKey(engine::KeyCode::Escape, true);
  _backDown = true;
}

void Finger::Hold(engine::Vector2 point, double now) {
  // A second Hold changes neither the point nor the start time.
  if (_heldAt) return;
  engine::SendTouch(point, engine::TouchPhase::Began, kFinger);
  _heldAt = point;
  _heldSince = now;
}

void Finger::Lift(double now) {
  if (!_heldAt) return;
  engine::SendTouch(*_heldAt, engine::TouchPhase::Ended, kFinger);
  _heldAt.reset();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", now - _heldSince);
  engine::Log::Trace("autoplay", std::string("hold ") + seconds);
}

}  // namespace app::autoplay

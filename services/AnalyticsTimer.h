/*
 * Adds up the time steps handed to it unless it is paused; it reads no clock, so its owner must
 * call Tick each frame.
 */
#pragma once

namespace services {

/// A duration measured for analytics, in scaled seconds.
class AnalyticsTimer {
 public:
  explicit AnalyticsTimer(bool saved = false, float value = 0, bool paused = false)
      : _paused(paused), _timerValue(value), _saved(saved) {}

  float TimerValue() const { return _timerValue; }
  bool Saved() const { return _saved; }
  bool Paused() const { return _paused; }

  void Tick(float deltaTime) {
    if (!_paused) _timerValue += deltaTime;
  }
  void Pause() { _paused = true; }
  void Continue() { _paused = false; }
  // Keeps the saved flag, which is fixed at construction.
  void Reset() {
    _timerValue = 0;
    _paused = false;
  }

 private:
  bool _paused;
  float _timerValue;
  // Tells the owner whether to write this timer to the prefs.
  bool _saved;
};

}  // namespace services

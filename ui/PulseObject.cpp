/*
 * Runs one pulse as a tween sequence that starts its successor on completion. `_tween` holds
 * whichever animation is current, so press and release also pause and resume the return started by
 * PulseStop.
 */
#include "ui/PulseObject.h"

#include "engine/Transform.h"
#include "kit/UIItem.h"

namespace ui {

void PulseObject::OnEnable() {
  kit::UIItem* item = _uiItem.get();
  if (!item) return;
  _itemEvents += item->OnDown().Subscribe([this] { _tween.Pause(); });
  _itemEvents += item->OnRelease().Subscribe([this] { _tween.Play(); });
}

void PulseObject::OnDisable() { _itemEvents.Clear(); }

void PulseObject::Start() {
  _startScale = transform().localScale();
  if (_autoStart) PulseStart(_startDelay);
}

void PulseObject::PulseStart(float delay) {
  _tween.Kill();
  tween::Sequence pulse = tween::Sequence::Create();
  pulse.AppendInterval(delay);
  // Two yoyo loops make one trip out and back: 1.6 s at the default 0.8 s each way.
  pulse.Append(tween::Scale(transform(), _finishScale, _time).SetEase(_easeType).SetLoops(2, tween::LoopType::Yoyo));
  pulse.AppendInterval(_delayBetweenPulse);
  pulse.SetTarget(gameObject());
  pulse.OnComplete([this] {
    // The finished handle is dropped before PulseStart kills `_tween`. The next round passes 0, so
    // the start delay applies once.
    _tween = {};
    PulseStart(0);
  });
  _tween = pulse;
}

void PulseObject::PulseStop() {
  _tween.Kill();
  _tween = tween::Scale(transform(), _startScale, 0.2f).OnComplete([this] { _tween = {}; });
}

}  // namespace ui

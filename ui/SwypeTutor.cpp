/*
 * Builds one swipe as a timed sequence: any hand fade-in, a trail reset, the sweep along the path,
 * then any fade-out, all handed to Loop. Both showing and hiding kill the earlier sequence, so an
 * old sweep can't go on moving the object.
 */
#include "ui/SwypeTutor.h"

namespace ui {

void SwypeTutor::ClearTrail() {
  if (engine::TrailRenderer* trail = _trail.get()) trail->Clear();
}

void SwypeTutor::SetTrailOn(bool on) {
  if (engine::TrailRenderer* trail = _trail.get()) trail->gameObject().SetActive(on);
}

void SwypeTutor::Show(const SwypeTutorialObjectSettings& settings) {
  AbstractTutor::Show(settings);
  _tween.Kill();
  tween::Sequence s = tween::Sequence::Create();
  transform().SetPosition(settings.StartPos);
  const bool hand = HasFlag(settings.Type, SwypeTutorialType::Hand);
  const bool trail = HasFlag(settings.Type, SwypeTutorialType::Trail);
  if (hand) {
    s.Append(SetVisualAlpha(1, 0.4f));
    s.AppendInterval(0.2f);
  }
  // Runs inside the sequence, just before the sweep, so the jump to the start position leaves no
  // streak.
  s.AppendCallback([this, trail] {
    ClearTrail();
    SetTrailOn(trail);
  });
  s.Append(tween::Path(transform(), settings.Path, 0.8f, 10).SetEase(settings.EaseType));
  s.AppendInterval(0.2f);
  if (hand) {
    s.Append(SetVisualAlpha(0, 0.4f));
    s.AppendCallback([this] { ClearTrail(); });
    s.AppendInterval(0.2f);
  }
  Loop(s, settings);
}

void SwypeTutor::Hide() {
  _tween.Kill();
  _tween = {};
  SetVisualAlpha(0, 0.2f);
  SetTrailOn(false);
}

}  // namespace ui

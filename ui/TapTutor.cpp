/*
 * Plays the tap as a fade-in, a scale pulse and a fade-out, handed to Loop.
 */
#include "ui/TapTutor.h"

namespace ui {

void TapTutor::Show(const TapTutorialObjectSettings& settings) {
  AbstractTutor::Show(settings);
  transform().SetLocalScale({1, 1, 1});
  // Keeps this object's own z; only x and y follow the settings.
  transform().SetPosition({settings.Position.x, settings.Position.y, transform().position().z});
  _tween.Kill();
  tween::Sequence s = tween::Sequence::Create();
  s.Append(SetVisualAlpha(1, 0.4f));
  if (engine::GameObject* root = _visualRoot.get())
    s.Append(tween::Scale(root->transform(), 0.9f, 0.4f).SetLoops(4, tween::LoopType::Yoyo));
  s.Append(SetVisualAlpha(0, 0.4f));
  Loop(s, settings);
}

void TapTutor::Hide() {
  _tween.Kill();
  // Kept in _tween so the next Show can kill a fade-out still running.
  _tween = SetVisualAlpha(0, 0.4f);
}

}  // namespace ui

/*
 * Plays the drag hint as one tween sequence: optional hand press, phantom appears, move to the
 * target, phantom fades, optional hand release. Show builds the sequence and passes it to Loop;
 * Hide stops it and fades out what is visible.
 */
#include "ui/DragAndDropTutor.h"

#include "ui/DragAndDropPhantom.h"

namespace ui {

void DragAndDropTutor::Show(const DragAndDropObjectSettings& settings) {
  AbstractTutor::Show(settings);
  _currentPhantom = settings.Phantom;
  transform().SetPosition(settings.StartPos);
  const bool hand = HasFlag(settings.Type, DragAndDropTutorialType::Hand);
  std::shared_ptr<DragAndDropPhantom> phantom =
      HasFlag(settings.Type, DragAndDropTutorialType::Phantom) ? settings.Phantom : nullptr;
  if (phantom && phantom->Phantom()) {
    engine::Transform& t = phantom->Phantom()->transform();
    engine::GameObject* parent = _phantomsParent.get();
    t.SetParent(parent ? &parent->transform() : &transform(), false);
    // Zero local position puts the phantom on its parent's origin, wherever it was before.
    t.SetLocalPosition({0, 0, 0});
  }
  _tween.Kill();
  tween::Sequence s = tween::Sequence::Create();
  engine::GameObject* root = _visualRoot.get();
  // With a hand and a visual root the press takes 0.4 + 0.2 + 0.2 = 0.8 s, so the move runs from
  // 0.8 to 1.6 s.
  if (hand) {
    s.Append(SetVisualAlpha(1, 0.4f));
    if (root) s.Append(tween::Scale(root->transform(), 0.9f, 0.2f));
    s.AppendInterval(0.2f);
  }
  if (phantom) s.AppendCallback([phantom] { phantom->SetAlpha(0.5f, 0); });
  s.Append(tween::Move(transform(), settings.TargetPos, 0.8f).SetEase(tween::Ease::Linear));
  if (phantom) s.AppendCallback([phantom] { phantom->SetAlpha(0, 0.1f); });
  if (hand) {
    s.AppendInterval(0.2f);
    if (root) s.Append(tween::Scale(root->transform(), 1.0f, 0.2f));
    s.AppendCallback([this] { SetVisualAlpha(0, 0.2f); });
  }
  Loop(s, settings);
}

void DragAndDropTutor::Hide() {
  // Killed first, so the sequence cannot turn the alpha up again during the fade.
  _tween.Kill();
  _tween = SetVisualAlpha(0, 0.2f);
  if (_currentPhantom) _currentPhantom->SetAlpha(0, 0.2f);
}

}  // namespace ui

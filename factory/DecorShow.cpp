/*
 * Keeps a loop going through tween callbacks: Cycle picks a piece and grows the parent, Pulse
 * makes it throb, PopOut shrinks it and calls Cycle again. Each callback holds a Ref, so the loop
 * ends when this object is destroyed.
 */
#include "factory/DecorShow.h"

#include "engine/Random.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace factory {

void DecorShow::Start() {
  if (engine::GameObject* parent = _parent.get()) parent->transform().SetLocalScale({0, 0, 0});
  Cycle();
}

void DecorShow::Cycle() {
  engine::GameObject* parent = _parent.get();
  // Returning here ends the loop for good, since only Start and PopOut call Cycle.
  if (!parent || _decors.empty()) return;
  for (auto& decor : _decors)
    if (engine::GameObject* d = decor.get()) d->SetActive(false);
  if (engine::GameObject* shown = _decors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_decors.size())))].get())
    shown->SetActive(true);
  tween::Scale(parent->transform(), 1.0f, 1).SetEase(tween::Ease::InQuart).OnComplete([self = engine::Ref<DecorShow>(this)] {
    if (self) self->Pulse();
  });
}

void DecorShow::Pulse() {
  engine::GameObject* parent = _parent.get();
  if (!parent) return;
  // Six yoyo loops of 0.5 s take 3 s after the delay, and the even count brings the scale back to
  // 1.
  tween::Scale(parent->transform(), engine::Vector3{1.05f, 1.05f, 1}, 0.5f)
      .SetEase(tween::Ease::Linear)
      .SetLoops(6, tween::LoopType::Yoyo)
      .SetDelay(engine::Random::Range(0.01f, 2.0f))
      .OnComplete([self = engine::Ref<DecorShow>(this)] {
    if (self) self->PopOut();
  });
}

void DecorShow::PopOut() {
  engine::GameObject* parent = _parent.get();
  if (!parent) return;
  tween::Scale(parent->transform(), 0.0f, 1).SetEase(tween::Ease::InQuart).OnComplete([self = engine::Ref<DecorShow>(this)] {
    if (self) self->Cycle();
  });
}

}  // namespace factory

/*
 * Replaces the base slide-in with one that plays a voice line when it ends.
 */
#include "factory/FactoryGamePanelCookingDough.h"

#include "di/Container.h"
#include "engine/Random.h"
#include "tween/Tween.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryGamePanelCookingDough::Inject(di::Container& c) { _soundManager = &c.Resolve<ui::SoundManager>(); }

void FactoryGamePanelCookingDough::Show() {
  engine::GameObject* panel = _panel.get();
  if (!panel) return;
  tween::Kill(panel->transform());
  tween::LocalMoveY(panel->transform(), ShownY, SlideTime).OnComplete([this] {
    // The upper bound is exclusive, so the draw is 0 or 1: 0 plays Voice1, 1 plays Voice2.
    if (auto* sounds = _soundManager.get()) sounds->PlayVoice(engine::Random::Range(0, 2) == 0 ? Voice1 : Voice2, "", {});
  });
}

}  // namespace factory

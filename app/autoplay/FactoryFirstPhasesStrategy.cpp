/*
 * Carries out the dough strategy's moves, at most one per call, as a drag when the move has a
 * target and as a tap otherwise.
 */
#include "app/autoplay/FactoryFirstPhasesStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/World.h"

namespace app::autoplay {

bool FactoryFirstPhasesStrategy::Applies(engine::World& world) const {
  return Screen::FindFirst(world, "FactoryGameConroller") != nullptr;
}

void FactoryFirstPhasesStrategy::Play(engine::World& world, Finger& finger) {
  // Unscaled time, so the strategy's waits do not stretch or stop with the game's time scale.
  auto move = _dough.NextMove(world, world.time().unscaledTime);
  if (!move) return;
  if (move->target)
    finger.Drag(*move->object, move->from, *move->target, move->to);
  else
    finger.Tap(*move->object, move->from);
}

}  // namespace app::autoplay

/*
 * Gives light sprites and shadow sprites opposite alphas, 1 against 0, at once and without a fade.
 */
#include "factory/FactoryLamp.h"

#include "kit/Sprite.h"

namespace factory {

void FactoryLamp::Switch(bool on) {
  for (auto* sprite : {_conveyorLightSpot.get(), _light.get()})
    if (sprite) sprite->SetAlpha(on ? 1 : 0);
  for (auto& shadow : _shadows)
    if (kit::Sprite* s = shadow.get()) s->SetAlpha(on ? 0 : 1);
}

}  // namespace factory

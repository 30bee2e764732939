/*
 * Multiplies each sprite's current colour, inactive children included, so calls add up: 0.8
 * becomes 0.28, then 0.098.
 */
#include "delivery/CityHouseDarker.h"

#include "engine/GameObject.h"
#include "kit/Sprite.h"

namespace delivery {

void CityHouseDarker::DarkHouse() {
  for (kit::Sprite* sprite : gameObject().GetComponentsInChildren<kit::Sprite>(true)) {
    engine::Color c = sprite->color;
    sprite->color = {c.r * darkness, c.g * darkness, c.b * darkness, 1};
  }
}

}  // namespace delivery

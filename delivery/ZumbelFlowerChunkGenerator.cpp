/*
 * Gives each flower a random tilt, size and orientation, skipping empty references.
 */
#include "delivery/ZumbelFlowerChunkGenerator.h"

#include "engine/Random.h"

namespace delivery {

void ZumbelFlowerChunkGenerator::RegenerateFlowers() {
  for (auto& f : flowers) {
    engine::GameObject* flower = f.get();
    if (!flower) continue;
    flower->transform().SetLocalEulerAngles({0, 0, engine::Random::Range(-10.0f, 10.0f)});
    const float s = engine::Random::Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f;
    const float k = engine::Random::Range(0.7f, 1.1f);
    // Values are replaced, not accumulated, so repeated calls do not drift; -1 and 0.8 give (-0.8,
    // -0.8), a half turn.
    flower->transform().SetLocalScale({s * k, s * k, 1});
  }
}

}  // namespace delivery

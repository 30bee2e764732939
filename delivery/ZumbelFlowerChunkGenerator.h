#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

/// The flowers of one background chunk, re-rolled each time the chunk comes back.
class ZumbelFlowerChunkGenerator : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> flowers;

  void OnEnable() override { RegenerateFlowers(); }
  void RegenerateFlowers();
};

}  // namespace delivery

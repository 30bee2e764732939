#include "engine/Random.h"

namespace engine {

Rng& Random::Global() {
  static Rng rng;
  return rng;
}

}  // namespace engine

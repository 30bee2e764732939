/*
 * Holds one process-wide random state: a shared generator, the last seed set, and a generator for
 * each purpose, made at first use.
 */
#include "engine/Random.h"

#include <map>
#include <string>

namespace engine {
namespace {

struct RandomData {
  Rng global;
  uint32_t seed = 1;
  std::map<std::string, Rng, std::less<>> derived;
};

RandomData& RandomState() {
  static RandomData s;
  return s;
}

}  // namespace

Rng& Random::Global() { return RandomState().global; }

void Random::InitState(uint32_t seed) {
  RandomState().seed = seed;
  RandomState().global.Seed(seed);
  // Derived seeds a generator only when it makes one, so the old ones must go for a new seed to
  // take effect. References it returned earlier end here.
  RandomState().derived.clear();
}

Rng& Random::Derived(std::string_view purpose) {
  auto& derived = RandomState().derived;
  if (auto it = derived.find(purpose); it != derived.end()) return it->second;
  // FNV-1a of the purpose, mixed with the seed by the generator's own seeding.
  uint32_t h = 2166136261u;
  for (char c : purpose) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  std::seed_seq seq{RandomState().seed, h};
  Rng rng;
  rng.engine().seed(seq);
  return derived.emplace(std::string(purpose), rng).first->second;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace engine {

/// A seedable generator. `Random` below is the one the whole app shares.
class Rng {
 public:
  explicit Rng(uint32_t seed = 1) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  /// [a, b); a when b <= a.
  int Range(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(gen_);
  }
  /// [a, b]
  float Range(float a, float b) {
    if (b <= a) return a;
    float t = static_cast<float>(gen_() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    return a + (b - a) * t;
  }
  float value() { return Range(0.0f, 1.0f); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Range(0, static_cast<int>(i)))]);
  }
  std::mt19937& engine() { return gen_; }

 private:
  std::mt19937 gen_;
};

/// The app's random source, seeded by the world (`--seed`, or the test fixture).
class Random {
 public:
  static Rng& Global();
  static void InitState(uint32_t seed);
  /// A generator of its own for one purpose, seeded from the world's seed and the purpose (and
  /// started over when the seed is set), so its draws neither depend on nor disturb the order
  /// of the shared source's draws.
  static Rng& Derived(std::string_view purpose);
  static int Range(int a, int b) { return Global().Range(a, b); }
  static float Range(float a, float b) { return Global().Range(a, b); }
  static float value() { return Global().value(); }
};

}  // namespace engine

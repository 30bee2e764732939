#pragma once
#include <functional>
#include <type_traits>
#include <vector>

namespace tween {

/// The named easing curves. Each maps 0 to 0 and 1 to 1.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
};

/// The value of a named ease at t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

/// An authored curve: keys with values and tangents, cubic Hermite between neighbours.
/// Before the first key and after the last the curve holds the end value.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  /// Keys through the points with tangents along the straight lines between them.
  static Curve Linear(const std::vector<std::pair<float, float>>& points);

  float Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // sorted by time
};

/// What a tween eases with: a named ease or a custom function of t in [0, 1].
class EaseFn {
 public:
  EaseFn(Ease e = Ease::Linear) : named_(e) {}  // NOLINT: implicit from a named ease
  template <class F>
    requires(std::is_invocable_r_v<float, F&, float> && !std::is_same_v<std::decay_t<F>, EaseFn>)
  EaseFn(F fn) : custom_(std::move(fn)) {}  // NOLINT: any function of t
  EaseFn(const Curve& curve);  // NOLINT

  float operator()(float t) const;
  bool custom() const { return static_cast<bool>(custom_); }
  Ease named() const { return named_; }

 private:
  Ease named_ = Ease::Linear;
  std::function<float(float)> custom_;
};

/// The ease new tweens get: OutQuad unless the app sets another.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace tween

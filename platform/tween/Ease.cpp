/*
 * Turns a tween's progress into eased progress by a named formula, a keyed curve or a custom
 * function. EaseFn picks the way: it calls its function if it holds one and otherwise goes to the
 * named formulas. A Curve becomes such a function by being copied into it, so the original may go
 * away. Outside the range named eases give exactly 0 or 1, while a curve holds the value of its
 * nearest end key. The default ease is one atomic value shared by the whole program.
 */
#include "tween/Ease.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled by 0.5, so it works with a larger constant, about 2.595, to
// keep a visible overshoot.
constexpr float kBackInOut = kBack * 1.525f;

float InQuint(float t) { return t * t * t * t * t; }

std::atomic<Ease> gDefault{Ease::OutQuad};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned outright, so rounding in the formulas cannot leave a finished tween just
  // short of its end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    // The in-out eases double t and run one formula per half. Here t = 0.75 gives u = 1.5, then
    // 0.5, and the result is 0.875.
    case Ease::InOutQuad: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u;
      u -= 1;
      return -0.5f * (u * (u - 2) - 1);
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u + 2);
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return -(u * u * u * u - 1);
    }
    case Ease::InOutQuart: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u * u;
      u -= 2;
      return -0.5f * (u * u * u * u - 2);
    }
    case Ease::InQuint: return InQuint(t);
    // The exact mirror of InQuint: speed-up and slow-down legs must cover the same ground.
    case Ease::OutQuint: return 1.0f - InQuint(1.0f - t);
    case Ease::InOutQuint: {
      float u = t * 2;
      if (u < 1) return 0.5f * InQuint(u);
      u -= 2;
      return 0.5f * (u * u * u * u * u + 2);
    }
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept values
    // outside [0, 1].
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
  }
  return t;
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given, so two inner keys at one time make
  // a step from the first's value to the last's.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(const std::vector<std::pair<float, float>>& points) {
  std::vector<Key> keys;
  keys.reserve(points.size());
  for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
  // Slopes are taken between neighbours, so the keys must be in order before the loop.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    float dt = keys[i + 1].time - keys[i].time;
    float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The returns above leave t strictly between the first and last key, so hi has a key before it
  // and is not the end.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float u = (t - a.time) / dt;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are slopes per unit of time, so dt scales them to the 0..1 span of u.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

EaseFn::EaseFn(const Curve& curve) : custom_([curve](float t) { return curve.Evaluate(t); }) {}

float EaseFn::operator()(float t) const {
  // Only the input is clamped; the function's result passes through, even at the ends.
  if (custom_) return custom_(std::clamp(t, 0.0f, 1.0f));
  return tween::Evaluate(named_, t);
}

Ease DefaultEase() { return gDefault.load(); }
void SetDefaultEase(Ease ease) { gDefault.store(ease); }

}  // namespace tween

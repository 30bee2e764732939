/*
 * Pins easing curves to known numbers: points worked out by hand, exact end values, clamping
 * outside 0 to 1, and the halfway crossing of the in-out kinds. Built-in eases go through one
 * evaluator, while keyed curves and plain functions are checked both directly and through a common
 * callable type. The default ease is shared state that outlives a test, so the test that changes
 * it also puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tween/Ease.h"

namespace {

using tween::Ease;

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KeyPoints) {
  // In-out values come from two half-size arms: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // at 0.75 it is 1 - 0.125 = 0.875. InBack at 0.5 is 0.25 * (1.35079 - 1.70158), about -0.088.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
      // Back overshoots: below 0 early on the way in, above 1 late on the way out.
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
  };
  for (const auto& p : points)
    EXPECT_NEAR(tween::Evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;

  // Walks the enumerators by number, so an ease added after InOutBack escapes these checks. The
  // ends are compared exactly, without a tolerance.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_EQ(tween::Evaluate(ease, 0), 0.0f) << e;
    EXPECT_EQ(tween::Evaluate(ease, 1), 1.0f) << e;
    EXPECT_EQ(tween::Evaluate(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(tween::Evaluate(ease, 2), 1.0f) << e;
  }
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine, Ease::InOutBack})
    EXPECT_NEAR(tween::Evaluate(e, 0.5f), 0.5f, 1e-6f) << static_cast<int>(e);
}

TEST(Ease, OutQuintMirrorsInQuintBitForBit) {
  for (int i = 0; i <= 100000; ++i) {
    float t = static_cast<float>(i) / 100000.0f;
    float out = tween::Evaluate(Ease::OutQuint, t);
    float mirrored = 1.0f - tween::Evaluate(Ease::InQuint, 1.0f - t);
    // Comparing bytes is stricter than ==, which would take 0.0 and -0.0 as equal.
    ASSERT_EQ(std::memcmp(&out, &mirrored, sizeof(float)), 0) << "t=" << t;
  }
}

TEST(Ease, CurveKeysAndFunctions) {
  // Flat tangents: smooth step between the keys, held beyond them.
  tween::Curve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // Smooth step is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 1);

  // Keys given out of order; straight lines between them, up and back down.
  auto peak = tween::Curve::Linear({{1, 0}, {0, 0}, {0.5f, 1}});
  EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);

  tween::EaseFn fromCurve = peak;
  EXPECT_FLOAT_EQ(fromCurve(0.75f), 0.5f);
  tween::EaseFn fromLambda = [](float t) { return t * 2; };
  EXPECT_FLOAT_EQ(fromLambda(0.25f), 0.5f);
  // The input is clamped, not the result: 3 becomes 1, and the lambda returns 2.
  EXPECT_FLOAT_EQ(fromLambda(3), 2) << "a custom ease sees t clamped to [0, 1]";
}

TEST(Ease, DefaultIsOutQuadAndSettable) {
  EXPECT_EQ(tween::DefaultEase(), Ease::OutQuad);
  tween::SetDefaultEase(Ease::Linear);
  EXPECT_EQ(tween::DefaultEase(), Ease::Linear);
  tween::SetDefaultEase(Ease::OutQuad);
}

}  // namespace

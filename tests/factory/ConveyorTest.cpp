/*
 * Runs the belt in a loaded scene and measures what its riders and its background layers get from
 * it. Riders are followed by summing the speeds that OnMove reports in each physics step, while
 * layers are placed by hand and compared after a single step. Both tests depend on the fixed step
 * length set in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "factory/FactoryConveyor.h"
#include "RunSceneFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryConveyor;
using factory::FactoryConveyorMoveMode;

// Frames and physics steps of 1/128 s, so every frame runs exactly one physics step, the
// distances per step are exact in binary and the sums of the steps come close to the areas.
class ConveyorTest : public RunSceneFixture {
 protected:
  // The base SetUp comes first because it provides the world, and the step lengths are set before
  // the scene loads. A failed assertion here keeps the test body from running.
  void SetUp() override {
    RunSceneFixture::SetUp();
    world->SetFrameSeconds(1.0 / 128);
    engine::Time::SetFixedDeltaTime(1.0f / 128);
    Load({});
    conveyor = FactoryConveyor::Instance();
    ASSERT_NE(conveyor, nullptr);
  }

  FactoryConveyor* conveyor = nullptr;
};

TEST_F(ConveyorTest, ARiderCoversTwoUnitsSpeedingUpAndTwoStopping) {
  ASSERT_EQ(conveyor->Speed(), 6);
  ASSERT_EQ(conveyor->StartStopTime(), 2);
  float ridden = 0;
  int moves = 0;
  auto c = conveyor->OnMove().Subscribe([&](float speed) {
    ridden += speed * engine::Time::fixedDeltaTime();
    ++moves;
  });

  conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
  ASSERT_TRUE(world->AdvanceUntil([&] { return conveyor->CurrentSpeed() == 6; }, 2.1));
  // A straight ramp to 6 over 2 s would cover 6 * 2 / 2 = 6 units, so an expected 2 means that
  // most of the speed comes late. One second at full speed then adds 6, and stopping adds 2 more,
  // which gives 10.
  EXPECT_NEAR(ridden, 2.0f, 0.05f);

  Advance(1);
  EXPECT_NEAR(ridden, 8.0f, 0.05f);

  conveyor->StopMove(true);  // the argument changes nothing
  Advance(1.9);
  EXPECT_TRUE(conveyor->IsMoving());
  ASSERT_TRUE(world->AdvanceUntil([&] { return !conveyor->IsMoving(); }, 0.2));
  Step();  // the physics step after the stop
  EXPECT_NEAR(ridden, 10.0f, 0.05f);

  // Calls are counted rather than distance, so even a report of speed 0 from a resting belt would
  // fail.
  const int atRest = moves;
  Advance(1);
  EXPECT_EQ(moves, atRest) << "riders stand still while the belt is stopped";
  EXPECT_EQ(sounds->heard, (std::vector<std::string>{"music bg_music_1", "sfx level_end", "voice all_ura",
                                                     "sfx s_conveyor"}));
}

TEST_F(ConveyorTest, OnlyTheCurrentModesLayersScrollAndWrapWithinTheirLength) {
  conveyor->_speed = 8;  // 1/16 unit per step
  auto& scrolled = conveyor->_moveWorldLayers[0];
  auto& still = conveyor->_moveConveyorLayers[0];
  scrolled._layerLength = 5;
  engine::Transform& layer = *scrolled.ParalaxObject();
  engine::Transform& gear = conveyor->_gears[0]->transform();
  conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
  // This outlasts the 2 s start, so the speed is constant in the cases below.
  Advance(2.5);
  ASSERT_FLOAT_EQ(conveyor->CurrentSpeed(), 8);

  struct Case {
    float start, coef, expected;
  };
  // Each step moves x by -coef / 16, and a layer that reaches 5 in either direction drops 5 but
  // keeps the remainder. From -4.96875 it goes to -5.03125 and wraps to -0.03125, while 5.0625
  // lands on exactly 5 and becomes 0.
  for (Case k : {Case{-4.96875f, 1, -0.03125f}, Case{5.0625f, 1, 0}, Case{4.5f, 1, 4.4375f},
                 Case{-4.75f, -1, -4.6875f}, Case{4.9375f, -1, 0}, Case{0.0625f, 2, -0.0625f}}) {
    SCOPED_TRACE(k.start);
    scrolled._speedCoef = k.coef;
    layer.SetLocalPosition({k.start, 2, 20});
    const engine::Vector3 stillAt = still.ParalaxObject()->localPosition();
    const float gearZ = gear.localEulerAngles().z;
    Step();
    EXPECT_FLOAT_EQ(layer.localPosition().x, k.expected);
    EXPECT_EQ(layer.localPosition().y, 2);
    EXPECT_EQ(layer.localPosition().z, 20);
    EXPECT_EQ(still.ParalaxObject()->localPosition(), stillAt);
    // The gear turns by the same angle in every case, so a layer's coefficient and wrapping do not
    // affect it.
    EXPECT_NEAR(gear.localEulerAngles().z - gearZ, -4.8f, 1e-3f);
  }
}

}  // namespace
}  // namespace factory_run_tests

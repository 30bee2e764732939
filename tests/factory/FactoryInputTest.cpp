/*
 * Sends made-up touches at a box around the world's origin and records, as text in order of
 * arrival, what the input controller's press, tap and swipe streams report. Positions are given in
 * world units and turned into screen points by the main camera, so screen size and camera size
 * have to be set before a touch is computed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "factory/FactoryInputController.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "RunSceneFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryInputController;

// The camera shows 8 x 8 units on a 1024 x 1024 screen, so screen and world points convert
// exactly and the half-unit boundary is met to the bit.
class FactoryInputTest : public RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    Load({}, [this](engine::SceneBuilder&) {
      mixer = engine::GameObject::Create("Mixer");
      mixer->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    });
    engine::Settings::Get().screenWidth = 1024;
    engine::Settings::Get().screenHeight = 1024;
    // The orthographic size is half the visible height, so 8 units fill 1024 pixels and one unit
    // is 128 pixels.
    engine::Camera::main()->orthographicSize = 4;
    Advance(2.1);  // the run's camera move has settled
    // Subscribing has to come after Load, because loading the scene drops the handlers registered
    // before it.
    c += FactoryInputController::OnDown().Subscribe([this](engine::GameObject& o) { heard.push_back("down " + o.name); });
    c += FactoryInputController::OnClick().Subscribe([this](engine::GameObject& o) { heard.push_back("tap " + o.name); });
    c += FactoryInputController::OnSwype().Subscribe([this](engine::GameObject& o, engine::Vector3 d) {
      heard.push_back("swipe " + o.name + " " + std::to_string(d.x) + "," + std::to_string(d.y));
    });
  }

  static engine::Vector2 At(float x, float y) {
    engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
    return {p.x, p.y};
  }

  // A frame runs after each half, so the press is handled before the release arrives. No move is
  // sent between them: only the start and end points count.
  void Touch(engine::Vector2 from, engine::Vector2 to, int finger = 0) {
    engine::SendTouch(from, engine::TouchPhase::Began, finger);
    Step();
    engine::SendTouch(to, engine::TouchPhase::Ended, finger);
    Step();
  }

  engine::GameObject* mixer = nullptr;
  std::vector<std::string> heard;
  engine::Connections c;
};

TEST_F(FactoryInputTest, AReleaseUpToHalfAUnitAwayIsATapFurtherIsASwipe) {
  struct Case {
    float dx;
    std::vector<std::string> expected;
  };
  // Half a unit is exactly 64 pixels and still a tap; 0.51 is already a swipe. The swipe reports a
  // direction of length one, so -2 units gives -1.
  for (const Case& k : {Case{0, {"down Mixer", "tap Mixer"}}, Case{0.5f, {"down Mixer", "tap Mixer"}},
                        Case{0.51f, {"down Mixer", "swipe Mixer 1.000000,0.000000"}},
                        Case{-2, {"down Mixer", "swipe Mixer -1.000000,0.000000"}}}) {
    SCOPED_TRACE(k.dx);
    heard.clear();
    Touch(At(0, 0), At(k.dx, 0));
    EXPECT_EQ(heard, k.expected);
  }
}

TEST_F(FactoryInputTest, TouchesThatBeginOffTheObjectOrOnASecondFingerGiveNothing) {
  // The box reaches half a unit from the origin, so (3, 3) is clear of it. Releasing over the box
  // does not make up for a press that began elsewhere.
  Touch(At(3, 3), At(0, 0));
  EXPECT_TRUE(heard.empty());

  // Finger 0 stays down off the box while finger 1 makes a complete tap on it, a tap that would
  // count if made by finger 0.
  engine::SendTouch(At(3, 3), engine::TouchPhase::Began, 0);
  Step();
  Touch(At(0, 0), At(0, 0), 1);
  engine::SendTouch(At(3, 3), engine::TouchPhase::Ended, 0);
  Step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(FactoryInputTest, HandlersFromAnEarlierVisitAreDropped) {
  int stale = 0;
  // The connection is kept in a variable until the end of the test, so the silence comes from the
  // new load and not from the handler being disconnected here.
  auto old = FactoryInputController::OnDown().Subscribe([&](engine::GameObject&) { ++stale; });
  Load({}, [this](engine::SceneBuilder&) {
    mixer = engine::GameObject::Create("Mixer");
    mixer->AddComponent<engine::BoxCollider>();
  });
  Advance(2.1);
  Touch(At(0, 0), At(0, 0));
  EXPECT_EQ(stale, 0);
}

}  // namespace
}  // namespace factory_run_tests

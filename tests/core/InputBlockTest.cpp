/*
 * Verifies that InputBlockManager turns toolkit input off while at least one blocker is
 * registered. A small scene with a camera and a clickable target turns that state into something
 * observable: a simulated tap either raises the click counter or does not. The manager is static,
 * so each test releases its blockers before it ends.
 */
#include <gtest/gtest.h>

#include "core/InputBlockManager.h"
#include "engine/GameObject.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"

namespace {

using core::InputBlockManager;

class InputBlockTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // This body runs when the scene is loaded, so target and clicks are set only after LoadScene
    // below.
    world->RegisterScene("Scene", [this](engine::SceneBuilder&) {
      auto* cam = engine::GameObject::Create("Camera");
      cam->transform().SetLocalPosition({0, 0, -10});
      cam->AddComponent<engine::Camera>();
      target = engine::GameObject::Create("Target");
      // The tap has to hit a collider in front of the camera, which stands at z = -10 looking at
      // the target.
      target->AddComponent<engine::BoxCollider>();
      auto* item = target->AddComponent<kit::UIItem>();
      clicks = item->OnClick().Subscribe([this] { ++clickCount; });
    });
    world->LoadScene("Scene");
    Step();
  }

  // Returns the difference, not the total, so earlier taps do not affect a check.
  int TapsHeard() {
    const int before = clickCount;
    engine::Tap(*world, *target);
    return clickCount - before;
  }

  engine::GameObject* target = nullptr;
  engine::Connection clicks;
  int clickCount = 0;
  // Stand-ins for the blockers of the app.
  const int popupCamera = 0, debugPanel = 0;
};

TEST_F(InputBlockTest, TouchesStayOffUntilTheLastBlockerLeaves) {
  ASSERT_EQ(TapsHeard(), 1);

  InputBlockManager::SetInputState(&popupCamera, false);
  EXPECT_FALSE(InputBlockManager::IsInputEnabled());
  EXPECT_EQ(TapsHeard(), 0);

  InputBlockManager::SetInputState(&debugPanel, false);
  // One of two blockers leaves here, and the other must keep input off.
  InputBlockManager::SetInputState(&popupCamera, true);
  EXPECT_FALSE(kit::UIInput::enabled());
  EXPECT_EQ(TapsHeard(), 0) << "the debug panel still blocks";

  InputBlockManager::SetInputState(&debugPanel, true);
  EXPECT_TRUE(InputBlockManager::IsInputEnabled());
  EXPECT_EQ(TapsHeard(), 1);
}

TEST_F(InputBlockTest, OneRegistrationPerObjectAndOnlyAChangeTouchesTheSwitch) {
  // Blockers are told apart by address, so registering the same one twice leaves one entry, and a
  // single release is enough.
  InputBlockManager::SetInputState(&popupCamera, false);
  InputBlockManager::SetInputState(&popupCamera, false);
  InputBlockManager::SetInputState(&popupCamera, true);
  EXPECT_TRUE(InputBlockManager::IsInputEnabled()) << "blocking is not counted per call";
  EXPECT_EQ(TapsHeard(), 1);

  // Something switches the toolkit off directly; a removal of an unknown blocker leaves it so.
  kit::UIInput::SetEnabled(false);
  InputBlockManager::SetInputState(&debugPanel, true);
  EXPECT_EQ(TapsHeard(), 0);
  // The next real change sets the switch from the list again.
  InputBlockManager::SetInputState(&debugPanel, false);
  // Adding and then removing a blocker empties the list through a real change, which switches
  // input back on despite the direct switch-off above.
  InputBlockManager::SetInputState(&debugPanel, true);
  EXPECT_EQ(TapsHeard(), 1);
}

}  // namespace

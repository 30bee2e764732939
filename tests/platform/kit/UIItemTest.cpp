/*
 * Checks the path from a screen touch to a UI item's events: cameras are tried by depth, a ray
 * finds a collider, and the item on it raises down, then click and release. The fixture sets up a
 * camera for layer 0 and items that write their events to a shared log, so tests compare the exact
 * order and not just the final state. Touches are queued by SendTouch and take effect on the next
 * Step. Other tests cover the input switch, disabled items, popups over the scene and dragging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/DragItem.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class UIItemTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Settings::Get().screenWidth = 1000;
    Settings::Get().screenHeight = 1000;
    sceneCam = MakeCamera("scene cam", 0, LayerMask(0));
  }
  // A layer is one bit of a camera's culling mask: layer 5 is 1 << 5 = 32.
  static uint32_t LayerMask(int layer) { return 1u << layer; }
  Camera* MakeCamera(const char* name, float depth, uint32_t mask) {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 1000 px show 10 units: 100 px per unit
    cam->depth = depth;
    cam->cullingMask = mask;
    return cam;
  }
  // A 1x1 item whose events are written to `log` as "<name> down" etc.
  kit::UIItem* MakeItem(const char* name, Vector3 pos, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetLocalPosition(pos);
    go->AddComponent<BoxCollider>();
    auto* item = go->AddComponent<kit::UIItem>();
    // Copied into a string that each callback captures by value, since the callbacks run long
    // after this call and must not depend on the caller's pointer.
    std::string n = name;
    subs += item->OnDown().Subscribe([this, n] { log.push_back(n + " down"); });
    subs += item->OnClick().Subscribe([this, n] { log.push_back(n + " click"); });
    subs += item->OnRelease().Subscribe([this, n] { log.push_back(n + " release"); });
    return item;
  }
  // Holds for a camera centred on the origin at 100 pixels per unit: (2, 1) becomes (700, 600).
  static Vector2 ScreenOf(Vector3 world) { return {500 + world.x * 100, 500 + world.y * 100}; }

  Camera* sceneCam = nullptr;
  Log log;
  Connections subs;
};

TEST_F(UIItemTest, ATapGivesDownClickRelease) {
  auto* button = MakeItem("button", {2, 1, 0});
  // Stands apart from the tapped item, and would show up in the log if a tap reached more than its
  // target.
  MakeItem("other", {-2, 0, 0});
  ASSERT_TRUE(Tap(*world, button->gameObject()));
  EXPECT_EQ(log, (Log{"button down", "button click", "button release"}));
  EXPECT_FALSE(button->isPressed());

  log.clear();
  TapAt(*world, ScreenOf({0, -3, 0}));  // nothing there
  EXPECT_EQ(log, Log{});
}

TEST_F(UIItemTest, SlidingOffReleasesWithoutClick) {
  auto* button = MakeItem("button", {0, 0, 0});
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Began);
  Step();
  EXPECT_EQ(log, (Log{"button down"}));
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->pressCamera(), sceneCam);
  // The item reaches 0.5 from its centre, so 0.3 is still inside.
  SendTouch(ScreenOf({0.3f, 0, 0}), TouchPhase::Moved);  // still over it
  Step();
  EXPECT_EQ(log, (Log{"button down"}));
  SendTouch(ScreenOf({2, 0, 0}), TouchPhase::Moved);
  Step();
  EXPECT_EQ(log, (Log{"button down", "button release"}));
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Moved);  // back over it: no new press
  Step();
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Ended);
  Step();
  EXPECT_EQ(log, (Log{"button down", "button release"}));

  // A touch that starts elsewhere and ends on the item does nothing; so does a canceled one.
  log.clear();
  // The drag that begins away from the button adds nothing. Both entries expected below come from
  // the canceled touch, which gives a release but no click.
  DragOnScreen(*world, ScreenOf({3, 3, 0}), ScreenOf({0, 0, 0}), 3);
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Began);
  Step();
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Canceled);
  Step();
  EXPECT_EQ(log, (Log{"button down", "button release"}));
}

TEST_F(UIItemTest, SwitchingInputOffMidPressReleasesAndBlocksTaps) {
  auto* button = MakeItem("button", {0, 0, 0});
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Began);
  Step();
  // The release must arrive inside this call; the log is checked before another step.
  kit::UIInput::SetEnabled(false);
  EXPECT_EQ(log, (Log{"button down", "button release"}));
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Ended);
  Step();
  Tap(*world, button->gameObject());
  EXPECT_EQ(log, (Log{"button down", "button release"}));

  // A simulated click is not subject to the switch.
  log.clear();
  button->SimulateClick();
  EXPECT_EQ(log, (Log{"button down", "button click", "button release"}));

  log.clear();
  kit::UIInput::SetEnabled(true);
  Tap(*world, button->gameObject());
  EXPECT_EQ(log, (Log{"button down", "button click", "button release"}));
}

TEST_F(UIItemTest, DisabledItemsOrCollidersTakeNoPress) {
  auto* button = MakeItem("button", {0, 0, 0});
  auto* collider = button->gameObject().GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  Tap(*world, button->gameObject());
  collider->SetEnabled(true);
  button->SetEnabled(false);
  Tap(*world, button->gameObject());
  EXPECT_EQ(log, Log{});

  // Turned off mid-press: the press is dropped without events.
  button->SetEnabled(true);
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Began);
  Step();
  // Unlike switching UIInput off, which sends a release, disabling the item itself leaves "down"
  // without a matching event. Code that pairs down with release has to allow for this.
  button->SetEnabled(false);
  SendTouch(ScreenOf({0, 0, 0}), TouchPhase::Ended);
  Step();
  EXPECT_EQ(log, (Log{"button down"}));
}

TEST_F(UIItemTest, HigherDepthCamerasAreHitFirstAndBlockersSwallowTaps) {
  constexpr int kPopupLayer = 5;
  auto* play = MakeItem("play", {0, 0, 0});
  // Depth 10 puts this camera ahead of the scene camera's 0, and its mask limits it to the popup
  // layer.
  MakeCamera("popup cam", 10, LayerMask(kPopupLayer));
  // The popup: a full-screen blocking collider with a close button in front of it.
  auto* blocker = GameObject::Create("blocker");
  blocker->layer = kPopupLayer;
  // The cameras look along +z from -10. The blocker's near face is at 4.5, behind the close button
  // at 0, so the button is hit first where the two overlap; elsewhere the 20 x 20 blocker covers
  // the whole 10 x 10 view.
  blocker->transform().SetLocalPosition({0, 0, 5});
  blocker->AddComponent<BoxCollider>()->SetSize({20, 20, 1});
  auto* close = MakeItem("close", {3, 3, 0}, kPopupLayer);

  Tap(*world, play->gameObject());
  EXPECT_EQ(log, Log{});
  // The hit on the blocker ends the search with no item; it does not fall through to the play
  // button that the scene camera sees here.
  EXPECT_EQ(kit::UIInput::HitTest(ScreenOf({0, 0, 0})).item, nullptr);
  Tap(*world, close->gameObject());
  EXPECT_EQ(log, (Log{"close down", "close click", "close release"}));

  log.clear();
  // With the popup's colliders inactive, its camera hits nothing and the search goes on to the
  // scene camera.
  blocker->SetActive(false);
  close->gameObject().SetActive(false);
  Tap(*world, play->gameObject());
  EXPECT_EQ(log, (Log{"play down", "play click", "play release"}));
}

TEST_F(UIItemTest, DragItemFollowsTheFingerWithItsGrabOffset) {
  auto* piece = MakeItem("piece", {0, 0, 2});
  auto* drag = piece->gameObject().AddComponent<kit::DragItem>();
  subs += drag->OnDragBegin().Subscribe([this] { log.push_back("begin"); });
  subs += drag->OnDragEnd().Subscribe([this] { log.push_back("end"); });
  int moves = 0;
  subs += drag->OnDragMove().Subscribe([&moves] { ++moves; });

  // Grabbed 0.25 right of its centre, moved fast enough to leave the item behind each frame.
  DragOnScreen(*world, ScreenOf({0.25f, 0, 0}), ScreenOf({3.25f, -2, 0}), 4);
  // The finger ends at 3.25, and taking off the 0.25 grab offset leaves 3. The depth of 2 is kept.
  EXPECT_TRUE(Approximately(piece->transform().position(), {3, -2, 2}));
  EXPECT_EQ(moves, 5);  // four moves and the final lift
  // The drag begins before the item's down and ends before its click. The click still comes
  // because the item was moved along under the finger.
  EXPECT_EQ(log, (Log{"begin", "piece down", "end", "piece click", "piece release"}));

  // The Drag helper aims at its collider's centre; a canceled drag leaves the object where it is.
  log.clear();
  ASSERT_TRUE(Drag(*world, piece->gameObject(), {-1, 1, 2}, 3));
  EXPECT_TRUE(Approximately(piece->transform().position(), {-1, 1, 2}));
  // Begin precedes down, so this cancels a drag that has already started; the rest of the finger's
  // path must then move nothing.
  subs += piece->OnDown().Subscribe([drag] { drag->CancelDrag(); });
  Drag(*world, piece->gameObject(), {4, 4, 2}, 3);
  EXPECT_TRUE(Approximately(piece->transform().position(), {-1, 1, 2}));
}

}  // namespace

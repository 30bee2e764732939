/*
 * Checks a scrolling list's position, swipe handling and extension hooks. Position has two linked
 * forms: a value from 0 to 1 and an offset in units, where offset = value x range and range =
 * content length - visible length. Most tests drive the area directly with Press, DragTo and
 * Release, then step the world to let it coast or spring back; the last one sends screen touches
 * through a camera and a background item instead.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Application.h"
#include "kit/ScrollableArea.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace {

using engine::Vector2;

class ScrollableAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area->contentContainer = content;
    area->scrollAxis = kit::ScrollAxis::Vertical;
    area->SetVisibleAreaLength(10);
    area->SetContentLength(30);  // range 20
  }

  // Members are initialised in declaration order, so the world exists before the objects below are
  // created.
  engine::World world;
  engine::GameObject* content = engine::GameObject::Create("content");
  kit::ScrollableArea* area = engine::GameObject::Create("area")->AddComponent<kit::ScrollableArea>();
};

TEST_F(ScrollableAreaTest, ValueAndOffsetMoveTheContentAndRaiseScroll) {
  std::vector<float> seen;
  auto c = area->onScroll().Subscribe([&](kit::ScrollableArea& a) { seen.push_back(a.Value()); });
  area->SetValue(0.25f);
  // 0.25 of the range 20.
  EXPECT_FLOAT_EQ(area->Offset(), 5);
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 5);
  area->SetOffset(40);  // clamped with fixed scroll
  EXPECT_FLOAT_EQ(area->Value(), 1);
  area->SetValue(1);
  // SetOffset(40) is clamped to 20, which is value 1; setting 1 again changes nothing and raises
  // no second event.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1}));

  area->SetContentLength(50);  // a longer list keeps the fraction
  // The range is now 50 - 10 = 40, and the value is still 1.
  EXPECT_FLOAT_EQ(area->Offset(), 40);

  area->scrollAxis = kit::ScrollAxis::Horizontal;
  area->SetValue(0.5f);
  // Horizontal scrolling moves the content towards negative x, while vertical moved it towards
  // positive y: 0.5 x 40 = 20 gives -20.
  EXPECT_FLOAT_EQ(content->transform().localPosition().x, -20);
}

TEST_F(ScrollableAreaTest, DragStartsPastTheThresholdAndCoastsAfterRelease) {
  area->Press({0, 0});
  // Too short a move to count as a swipe, so the content must not stir.
  area->DragTo({0, 0.1f});
  EXPECT_FALSE(area->isSwipeScrollingInProgress());
  EXPECT_FLOAT_EQ(area->Offset(), 0);
  area->DragTo({0, 2});
  area->DragTo({0, 5});
  EXPECT_TRUE(area->isSwipeScrollingInProgress());
  // The offset covers the whole way from the press point, including the part below the threshold,
  // while the velocity is just the last move: 5 - 2 = 3.
  EXPECT_FLOAT_EQ(area->Offset(), 5);
  EXPECT_FLOAT_EQ(area->swipeVelocity(), 3);
  area->Release();

  world.Step();
  EXPECT_FLOAT_EQ(area->Offset(), 6);  // the flick carries on: 3 x 1/60 s x 20
  world.Advance(3);
  EXPECT_FALSE(area->isSwipeScrollingInProgress());
  EXPECT_FLOAT_EQ(area->Offset(), 20);  // stopped at the end
  EXPECT_FLOAT_EQ(area->swipeVelocity(), 0);
}

TEST_F(ScrollableAreaTest, PastAnEndItStretchesWhileDraggedAndSpringsBack) {
  area->fixedScroll = false;
  area->Press({0, 0});
  area->DragTo({0, -4});
  EXPECT_FLOAT_EQ(area->Offset(), -2);  // half the finger's way past the end
  area->Release();
  EXPECT_TRUE(world.AdvanceUntil([&] { return !area->isSwipeScrollingInProgress(); }, 2));
  EXPECT_FLOAT_EQ(area->Offset(), 0);
}

TEST_F(ScrollableAreaTest, ShortContentOrNoSwipeIgnoresDrags) {
  area->allowSwipeScrolling = false;
  area->Press({0, 0});
  area->DragTo({0, 5});
  area->Release();
  EXPECT_FLOAT_EQ(area->Offset(), 0);

  area->allowSwipeScrolling = true;
  // Content of 8 fits inside the visible 10, so the range is 0 and not -2, and there is nowhere to
  // scroll.
  area->SetContentLength(8);
  area->Press({0, 0});
  area->DragTo({0, 5});
  EXPECT_FLOAT_EQ(area->Offset(), 0);
  EXPECT_FLOAT_EQ(area->Range(), 0);
}

// A paging extension of the kind game code adds: it snaps to whole units on release.
struct Snap : kit::ScrollAreaExtension {
  int presses = 0, taps = 0;
  void OnPress(kit::ScrollableArea&) override { ++presses; }
  void OnReleaseWithoutSwipe(kit::ScrollableArea&) override { ++taps; }
  bool OnCoast(kit::ScrollableArea& a) override {
    // Adds the release velocity once before rounding, so a quick flick can reach the next unit.
    // With the velocity then zeroed and true returned, the swipe is over after a single step.
    a.SetOffset(std::round(a.Offset() + a.swipeVelocity()));
    a.SetSwipeVelocity(0);
    return true;
  }
};

TEST_F(ScrollableAreaTest, AnExtensionTakesOverPressTapAndCoast) {
  Snap snap;
  area->extension = &snap;
  area->Press({0, 0});
  area->Release();
  // A press released without passing the threshold counts as a tap.
  EXPECT_EQ(snap.taps, 1);

  area->Press({0, 0});
  area->DragTo({0, 2.3f});
  area->Release();
  world.Step();
  EXPECT_EQ(snap.presses, 2);
  EXPECT_FLOAT_EQ(area->Offset(), 5);  // 2.3 + 2.3 rounded
  EXPECT_FALSE(area->isSwipeScrollingInProgress());
}

TEST_F(ScrollableAreaTest, AFingerOnTheBackgroundItemDragsTheArea) {
  engine::Settings::Get().screenWidth = 1000;
  engine::Settings::Get().screenHeight = 1000;  // 100 pixels per unit with a size-5 camera
  auto* camGo = engine::GameObject::Create("camera");
  camGo->transform().SetLocalPosition({0, 0, -10});
  camGo->AddComponent<engine::Camera>()->orthographicSize = 5;

  auto* bgGo = engine::GameObject::Create("background");
  bgGo->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
  auto* areaGo = engine::GameObject::Create("list");
  areaGo->SetActive(false);  // wired up before it is enabled, as a template does
  auto* list = areaGo->AddComponent<kit::ScrollableArea>();
  list->backgroundButton = bgGo->AddComponent<kit::UIItem>();
  list->SetVisibleAreaLength(10);
  list->SetContentLength(30);
  areaGo->SetActive(true);
  world.Step();

  engine::DragOnScreen(world, {500, 300}, {500, 600}, 6);  // three units up
  // 300 pixels are 3 units. The check is a lower bound because the swipe is still coasting after
  // the lift and may have gone further.
  EXPECT_GE(list->Offset(), 3);
  EXPECT_TRUE(list->isSwipeScrollingInProgress());
  EXPECT_FALSE(list->isBackgroundPressed());
  // The fixture has no TearDown, so the global screen settings changed here are put back by hand
  // for later tests.
  engine::Settings::Reset();
}

}  // namespace

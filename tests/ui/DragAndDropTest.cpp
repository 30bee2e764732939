/*
 * Plays simulated drags, taps and holds on small items built over the drag-and-drop base classes,
 * and checks where a drop lands, when an item flies back and when a short drag counts as a tap.
 * The subclasses only answer the bases' questions (id, origin, tap target) and record the hooks
 * that get called. The fixture sets up a square screen and an orthographic camera; a test then
 * places pieces and targets, moves a finger and steps or advances world time before it reads
 * positions and records.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "kit/DragItem.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/AbstractDragAndClickItem.h"
#include "ui/AbstractDragAndClickItem2.h"
#include "ui/AbstractDragAndDropItem.h"
#include "ui/AbstractDragAndDropTarget.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Takes the ids it is told to and records what landed on it.
class Target : public ui::AbstractDragAndDropTarget<int> {
 public:
  // Empty by default, so a target refuses every id until a test fills this.
  std::set<int> accepts;
  bool Compare(int id) override { return accepts.count(id) > 0; }
};

// Counts what the base class reports. piece() sets origin to the starting place, so a missed drop
// flies back to where the piece began.
class Piece : public ui::AbstractDragAndDropItem<int, Target> {
 public:
  int id = 1;
  Vector3 origin{};
  int presses = 0;
  int wrongSounds = 0;
  std::vector<Target*> placedOn;

  int _id() const override { return id; }

 protected:
  void StartDrag() override { ++presses; }
  Vector3 GetOriginPos() const override { return origin; }
  void OnTargetPlace(Target& target) override { placedOn.push_back(&target); }
  void SoundWrongPlace() override { ++wrongSounds; }
};

// The target of a tap comes from GetTarget, independent of what lies under the finger; the target
// of a drop is found by position.
class ClickPiece : public ui::AbstractDragAndClickItem2<int, Target> {
 public:
  Target* tapTarget = nullptr;
  Vector3 origin{};
  std::vector<Target*> placedOn;
  int _id() const override { return 1; }

 protected:
  Target* GetTarget() override { return tapTarget; }
  Vector3 GetOriginPos() const override { return origin; }
  void OnTargetPlace(Target& target) override { placedOn.push_back(&target); }
};

// Gives no origin of its own, so the place it returns to comes from the base class.
class FollowPiece : public ui::AbstractDragAndClickItem<int, Target> {
 public:
  Target* tapTarget = nullptr;
  std::vector<Target*> placedOn;
  int failed = 0;
  int _id() const override { return 1; }
  Target* _target() const override { return tapTarget; }

 protected:
  void OnTargetPlace(Target& target) override { placedOn.push_back(&target); }
  void OnTargetPlaceFailed() override {
    ++failed;
    // The base's handling still runs, so counting does not replace it.
    AbstractDragAndClickItem::OnTargetPlaceFailed();
  }
};

class DragAndDropTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    auto* cam = GameObject::Create("cam");
    cam->transform().SetLocalPosition({0, 0, -50});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;  // 100 px per unit
  }
  // World (0, 0) is the screen's centre, so (-3, 2) becomes (200, 700). z plays no part under an
  // orthographic camera.
  static Vector2 ScreenOf(Vector3 world) { return {500 + world.x * 100, 500 + world.y * 100}; }

  // Pass false for FollowPiece, which moves with the finger without a kit::DragItem.
  template <class P>
  P* MakePiece(Vector3 at, bool toolkitDrag = true) {
    auto* go = GameObject::Create("piece");
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<kit::UIItem>();
    if (toolkitDrag) go->AddComponent<kit::DragItem>();
    return go->AddComponent<P>();
  }
  // The default size puts the edges one unit from the centre; the distances in the drop cases
  // count from there.
  Target* MakeTarget(const char* name, Vector3 at, std::set<int> accepts, Vector3 size = {2, 2, 1}) {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* t = go->AddComponent<Target>();
    t->accepts = std::move(accepts);
    return t;
  }
  // z -1 puts the piece nearer to the camera than targets at z 0. The step gives the new
  // components a frame before a finger touches them.
  Piece* piece(Vector3 at = {-3, -3, -1}) {
    auto* p = MakePiece<Piece>(at);
    p->origin = at;
    Step();
    return p;
  }
};

TEST_F(DragAndDropTest, AMissedDropFliesBackAndCanBeGrabbedOnlyOnArrival) {
  Piece* p = piece();
  ASSERT_TRUE(engine::Drag(*world, p->gameObject(), {3, 3, -1}, 4));
  EXPECT_EQ(p->presses, 1);
  EXPECT_EQ(p->wrongSounds, 1);  // as the return starts
  EXPECT_FALSE(p->IsDrag());

  // Early enough to catch the piece between the drop at x 3 and its origin at x -3.
  Advance(0.25);
  Vector3 mid = p->transform().position();
  EXPECT_GT(mid.x, -3.0f);
  EXPECT_LT(mid.x, 3.0f);
  EXPECT_FALSE(p->DragEnabled());
  // A finger on the flying piece does not take it.
  engine::TapAt(*world, ScreenOf(mid));
  EXPECT_EQ(p->presses, 1);

  // Now at least 0.55 s after the drop, the flight is over and the piece can be dragged again.
  Advance(0.3);
  EXPECT_TRUE(engine::Approximately(p->transform().position(), {-3, -3, -1}));
  EXPECT_TRUE(p->DragEnabled());
  ASSERT_TRUE(engine::Drag(*world, p->gameObject(), {0, 3, -1}, 4));
  EXPECT_EQ(p->presses, 2);
}

TEST_F(DragAndDropTest, TheDropGoesToTheFirstTargetThatTakesTheId) {
  struct Case {
    const char* what;
    Vector3 dropAt;
    bool placed;
  };
  // Near (z 0) refuses, far (z 2) takes; the lone object (at x 6) holds three targets.
  for (const Case& c : {Case{"over two overlapping targets", {0, 0, -1}, true},
                        Case{"0.4 aside of the target's edge", {1.4f, 0, -1}, true},
                        Case{"0.6 aside of the target's edge", {1.6f, 0, -1}, false},
                        Case{"over one object with several targets", {6, 0, -1}, true}}) {
    SCOPED_TRACE(c.what);
    // The piece has id 1, so this nearer target must be passed over, not end the search. Its right
    // edge is at x 1: the drop at 1.4 still counts, the one at 1.6 does not.
    Target* nearT = MakeTarget("near", {0, 0, 0}, {2});
    Target* farT = MakeTarget("far", {0, 0, 2}, {1, 2});
    Target* many = MakeTarget("many", {6, 0, 0}, {3});
    // The first target on this object takes only id 3, while the second and third both take 1.
    // Expecting the second shows that the search goes on within one object and stops at the first
    // that accepts.
    Target* second = many->gameObject().AddComponent<Target>();
    second->accepts = {1};
    Target* third = many->gameObject().AddComponent<Target>();
    third->accepts = {1};
    Piece* p = piece();
    ASSERT_TRUE(engine::Drag(*world, p->gameObject(), c.dropAt, 4));
    if (!c.placed) {
      EXPECT_TRUE(p->placedOn.empty());
    } else {
      ASSERT_EQ(p->placedOn.size(), 1u);
      EXPECT_EQ(p->placedOn[0], c.dropAt.x > 5 ? second : farT);
      EXPECT_FALSE(p->DragEnabled());  // placed items wait for their owner
      EXPECT_EQ(p->wrongSounds, 0);
    }
    (void)nearT;
    // The next case builds the same objects in the same places, so these must be gone first or it
    // could land on old targets.
    for (auto* go : {&nearT->gameObject(), &farT->gameObject(), &many->gameObject(), &p->gameObject()})
      engine::Destroy(go);
    Step();
  }
}

TEST_F(DragAndDropTest, AShortSmallDragOfADragAndClickItemIsATapOnItsTarget) {
  // Seven units away from the piece on both axes, so a placement can come only through GetTarget.
  Target* target = MakeTarget("target", {4, 4, 0}, {1});
  auto* p = MakePiece<ClickPiece>({-3, -3, -1});
  p->origin = {-3, -3, -1};
  p->tapTarget = target;
  Step();

  // Moved 0.1 and let go at once: a tap, though the target lies far away.
  ASSERT_TRUE(engine::Drag(*world, p->gameObject(), {-2.9f, -3, -1}, 2));
  ASSERT_EQ(p->placedOn.size(), 1u);

  // Moved a whole unit: a drop that finds nothing and flies back.
  p->placedOn.clear();
  ASSERT_TRUE(engine::Drag(*world, p->gameObject(), {-2, -3, -1}, 4));
  EXPECT_TRUE(p->placedOn.empty());
  // Long enough for the flight back, so the hold below starts from rest at the origin.
  Advance(0.6);
  EXPECT_TRUE(engine::Approximately(p->transform().position(), {-3, -3, -1}));

  // Held in place for a second: no longer a tap.
  const auto at = *engine::ScreenPointOf(p->gameObject());
  // Pressed and released at the same point, so only the time held can rule out a tap.
  engine::Hold(true, at);
  Advance(1.0);
  engine::Hold(false, at);
  Step(2);
  EXPECT_TRUE(p->placedOn.empty());
}

TEST_F(DragAndDropTest, AFollowingItemTapsNearItsOriginAndStopsFollowingOnReleaseEvenWhenSwitchedOff) {
  Target* target = MakeTarget("target", {4, 4, 0}, {1});
  auto* p = MakePiece<FollowPiece>({-3, -3, -1}, false);
  p->tapTarget = target;
  Step();

  engine::TapAt(*world, ScreenOf({-3, -3, 0}));
  ASSERT_EQ(p->placedOn.size(), 1u);  // a tap acts on its target

  // Dropped on nothing: back to the origin's x and y. It follows after the toolkit's
  // hit test, so the finger moves in small steps to stay on it.
  engine::DragOnScreen(*world, ScreenOf({-3, -3, 0}), ScreenOf({0, 2, 0}), 30);
  // The finger let go at (0, 2), while the target's box starts at x 3 and y 3.
  EXPECT_EQ(p->failed, 1);
  Advance(0.6);
  EXPECT_TRUE(engine::Approximately(p->transform().position(), {-3, -3, -1}));

  // Switched off while held: the release still lets go of the finger.
  engine::Hold(true, ScreenOf({-3, -3, 0}));
  Step();
  // Ten moves from -2.8 to -1. The bound is -0.99 so that rounding in the float sum cannot drop
  // the last one.
  for (float x = -2.8f; x <= -0.99f; x += 0.2f) {
    engine::SendTouch(ScreenOf({x, -3, 0}), engine::TouchPhase::Moved);
    Step();
  }
  EXPECT_TRUE(p->DragInProgress());
  EXPECT_NEAR(p->transform().position().x, -1, 1e-3);
  p->SetDragEnabled(false);
  engine::Hold(false, ScreenOf({-1, -3, 0}));
  Step();
  EXPECT_FALSE(p->DragInProgress());
  // A second press far from the item: if it still followed the finger, x would leave -1.
  engine::Hold(true, ScreenOf({2, 2, 0}));
  Step(2);
  EXPECT_NEAR(p->transform().position().x, -1, 1e-3);
  engine::Hold(false);
  Step();

  // Switched off, a press only says so.
  engine::Log::Clear();
  // Starts on the item, which still rests at x -1, so the press does reach it.
  engine::DragOnScreen(*world, ScreenOf({-1, -3, 0}), ScreenOf({3, 0, 0}), 30);
  EXPECT_TRUE(engine::Log::Contains("log", "drag restricted"));
  EXPECT_NEAR(p->transform().position().x, -1, 1e-3);
}

}  // namespace

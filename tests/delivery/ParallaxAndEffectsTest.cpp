/*
 * Checks a scrolling strip of background pieces and three looping effects for buttons. The strip
 * tests lay pieces of known width under a view from -8 to 8: Prewarm places them, and Move shifts
 * them, frees what has left on the left and may append a free piece on the right. The controller
 * test adds the easing of speed on top. The effect tests step world time and read scale or
 * position before, during and after a stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/Bubble.h"
#include "delivery/BubbleUiItem.h"
#include "delivery/ButtonNextEffect.h"
#include "delivery/ParallaxController.h"
#include "delivery/PulseButton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

namespace {

using delivery::ParallaxChunkData;
using delivery::ParallaxLayer;

class ParallaxTest : public testing_support::WorldFixture {
 protected:
  /// A camera 16 units wide at x 0 and a layer of `pieces` pieces `width` wide.
  ParallaxLayer& Layer(int pieces, float width, float speedCoef = 1) {
    // Created by the first call and shared by later ones, so all layers of a test are measured
    // against the same view.
    if (!camera) {
      camera = engine::GameObject::Create("BackgroundCamera")->AddComponent<engine::Camera>();
      // Half the view's height; at 16:9 that makes half the width 4.5 * 16 / 9 = 8.
      camera->orthographicSize = 4.5f;
    }
    ParallaxLayer layer;
    layer.speedCoef = speedCoef;
    for (int i = 0; i < pieces; ++i) {
      ParallaxChunkData chunk;
      chunk._transform = engine::GameObject::Create("Chunk" + std::to_string(i));
      // Parked far left of the view, so a piece found inside it was placed there by the layer. The
      // y of 2 lets a test see that placing changes x alone.
      chunk._transform->transform().SetPosition({-100, 2, 5});
      chunk.lenght = width;
      layer.chunks.push_back(chunk);
    }
    // The returned reference points into this vector, so a further call may move the storage and
    // leave it dangling. Finish with one layer before making the next, or take a copy.
    layers.push_back(layer);
    layers.back().SetCamera(camera);
    return layers.back();
  }
  float Half() const { return camera->halfWidth(); }
  static float X(ParallaxChunkData* c) { return c->transform()->position().x; }

  engine::Camera* camera = nullptr;
  std::vector<ParallaxLayer> layers;
};

TEST_F(ParallaxTest, PrewarmCoversTheViewAndAStripMovesByItsShare) {
  ParallaxLayer& near = Layer(4, 7);
  near.Prewarm();
  EXPECT_NEAR(X(near.FirstPart()), -Half(), 1e-4);
  EXPECT_GE(X(near.LastPart()), Half());
  int busy = 0;
  for (auto& c : near.chunks) busy += c.IsBussy ? 1 : 0;
  EXPECT_EQ(busy, 4) << "16 units of view: pieces at -8, -1, 6 and 13";
  EXPECT_EQ(near.LastPart()->transform()->position().y, 2);

  // Taken as a copy, so it does not depend on where the vector keeps its layers.
  ParallaxLayer far = Layer(4, 7, 0.5f);
  far.Prewarm();
  const float before = X(far.FirstPart());
  // With a coefficient of 0.5, a move of 1 shifts the pieces by 0.5.
  far.Move(1);
  EXPECT_NEAR(X(far.FirstPart()), before - 0.5f, 1e-4);
}

TEST_F(ParallaxTest, APieceIsFreedOnlyOnceItsRightEdgeIsLeftOfTheView) {
  ParallaxLayer& layer = Layer(4, 7);
  layer.Prewarm();
  ParallaxChunkData* first = layer.FirstPart();
  // The first piece goes from -8 to -15, and its right edge from -1 to -8. Touching the view's
  // edge does not free it yet.
  layer.Move(7);  // right edge exactly on the view's left edge
  EXPECT_TRUE(first->IsBussy);
  const float lastX = X(layer.LastPart());
  // The right edge is now at -8.01, so the piece is freed. The last one stood at 6 and moved to
  // 5.99, which puts the freed piece at 5.99 + 7 = 12.99.
  layer.Move(0.01f);
  // Freed, and as the only free piece at once placed again at the right end.
  EXPECT_EQ(layer.LastPart(), first);
  EXPECT_NEAR(X(first), lastX - 0.01f + 7, 1e-4);
}

TEST_F(ParallaxTest, OnePieceJoinsPerStepSoAFastStripFallsBehind) {
  ParallaxLayer& layer = Layer(6, 4);
  layer.Prewarm();
  // More than two widths at once, so two pieces leave on the left while a single one may join on
  // the right.
  layer.Move(9);
  const float lastRight = X(layer.LastPart()) + layer.LastPart()->lenght;
  EXPECT_LT(lastRight, Half() + 4) << "a single piece joined";
  // A move of 0 shifts nothing but still runs the step that can append a piece, so the strip
  // catches up over these calls.
  layer.Move(0);
  layer.Move(0);
  EXPECT_GE(X(layer.LastPart()), Half() - 4 + 1e-3);
}

TEST_F(ParallaxTest, TooFewPiecesLogAndStopInsteadOfLooping) {
  // Two pieces of 3 cover 6 of the 16 units, so filling the view has to end when no free piece is
  // left.
  ParallaxLayer& layer = Layer(2, 3);
  layer.Prewarm();
  EXPECT_TRUE(engine::Log::Contains("log", "Not enouth layers"));
  layer.Move(20);  // both gone left, one back on the right: no hang, no crash
  Layer(0, 3).Prewarm();  // no piece at all
}

TEST_F(ParallaxTest, TheControllerEasesWithinItsCoefficientsAndCreatesNoObjectWhileScrolling) {
  auto* controller = engine::GameObject::Create("Parallax")->AddComponent<delivery::ParallaxController>();
  Layer(5, 6);
  // The controller gets its own copy of the layers, which is why the positions are read back
  // through backgroundConfig further down.
  controller->backgroundConfig = layers;
  controller->backgroundCamera = camera;
  Step();
  // Counted after the first frame, so objects made while starting up are not mistaken for ones
  // made by scrolling.
  const size_t objects = world->AllObjects().size();
  controller->SetSpeed(100);
  // The requested 100 is far above the limit: after a second the real speed has eased up to about
  // 5 and no further.
  Advance(1);
  EXPECT_LE(controller->RealSpeed(), 5.0f + 0.11f);
  EXPECT_GT(controller->RealSpeed(), 4.5f);
  controller->SetSpeed(0);
  // From about 5, falling by 10 per second leaves about 2 after 0.3 s and reaches 0 after 0.5 s,
  // before the next check.
  Advance(0.3);
  EXPECT_GT(controller->RealSpeed(), 1.5f);
  Advance(0.3);
  EXPECT_EQ(controller->RealSpeed(), 0) << "falls by up to 10 per second per second";
  // Sets the real speed directly, without easing, so the strip scrolls fast and has to reuse its
  // pieces.
  controller->SetRealSpeed(30);
  Advance(5);
  EXPECT_EQ(world->AllObjects().size(), objects);
  // Speed 0: nothing moves.
  controller->SetRealSpeed(0);
  Step(2);
  std::vector<float> xs;
  for (auto& c : controller->backgroundConfig[0].chunks) xs.push_back(c.transform()->position().x);
  Advance(1);
  for (size_t i = 0; i < xs.size(); ++i)
    EXPECT_EQ(controller->backgroundConfig[0].chunks[i].transform()->position().x, xs[i]);
}

class EffectsTest : public testing_support::WorldFixture {};

TEST_F(EffectsTest, ABubbleHeldRestsAtItsOwnScaleAndReleaseStartsItOnce) {
  // The press below goes through a screen point, so it takes a camera that sees the button and a
  // collider for it to hit.
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->transform().SetLocalPosition({0, 0, -10});
  auto* go = engine::GameObject::Create("Button");
  go->AddComponent<engine::BoxCollider>();
  go->AddComponent<kit::UIItem>();
  auto* bubble = go->AddComponent<delivery::Bubble>();
  go->AddComponent<delivery::BubbleUiItem>()->bubbleEffect = bubble;
  Step();
  ASSERT_TRUE(bubble->IsRunning());
  Advance(0.3);
  EXPECT_GT(go->transform().localScale().x, 1.0f);
  engine::Hold(true, engine::ScreenPointOf(*go));
  // The press must put the scale back to exactly 1, not freeze it at the size the effect had
  // reached.
  Step();
  EXPECT_EQ(go->transform().localScale().x, 1.0f);
  EXPECT_FALSE(bubble->IsRunning());
  engine::Hold(false);
  Step();
  engine::Hold(false);  // a release without a press stacks nothing
  // One frame of the 0.75 s leg has already run since the release. A second effect stacked on the
  // first would miss the 1.15 expected here.
  Advance(0.75 - world->frameSeconds());
  EXPECT_NEAR(go->transform().localScale().x, 1.15f, 1e-3) << "from its own scale, one leg";
  bubble->Stop();
  EXPECT_EQ(go->transform().localScale().x, 1.0f);
}

TEST_F(EffectsTest, ANextButtonWaitsNudgesAndStopPutsItBackMidMove) {
  auto* go = engine::GameObject::Create("Next");
  go->transform().SetPosition({1, 1, 0});
  auto* effect = go->AddComponent<delivery::ButtonNextEffect>();
  Step();
  // Just short of the three-second wait, so the button has not moved; the next 0.2 s goes past it.
  Advance(2.9);
  EXPECT_EQ(go->transform().position().x, 1);
  Advance(0.2);
  EXPECT_GT(go->transform().position().x, 1.1f);
  // Called while the button is displaced, so its starting position has to be restored at once and
  // not at the end of the move.
  effect->Stop();
  EXPECT_EQ(go->transform().position().x, 1);
  EXPECT_EQ(go->transform().position().y, 1);
}

TEST_F(EffectsTest, APulseButtonPulsesToItsPowerWithoutEnd) {
  auto* go = engine::GameObject::Create("Pulse");
  // Inactive while the component is added, so the power is set before activation starts the pulse.
  go->SetActive(false);
  go->AddComponent<delivery::PulseButton>()->_power = 1.3f;
  go->SetActive(true);
  Advance(0.5);
  EXPECT_NEAR(go->transform().localScale().x, 1.3f, 0.02f);
  // Makes 11 s in all: the scale peaks at 0.5 s and is back at rest here after many pulses,
  // without drifting from 1.
  Advance(10.5);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.02f);
}

}  // namespace

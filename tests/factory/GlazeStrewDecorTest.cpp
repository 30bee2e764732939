// The glaze, strew and decor phases in the factory scene, played through the colour panel,
// the jars and the decor slots.
#include <string>
#include <vector>

#include "LaterPhasesFixture.h"
#include "core/CakeCount.h"
#include "engine/Prefs.h"
#include "factory/DecorStepData.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryGamePanelDecorFragment.h"
#include "factory/FactoryGamePhaseDecor.h"
#include "factory/FactoryGamePhaseGlaze.h"
#include "factory/FactoryGamePhaseStrew.h"
#include "factory/FactoryPanelPartDecor.h"
#include "factory/FactoryPanelPartStrew.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/TaskPreview.h"
#include "content/FactoryDecorPanel.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

// Common ground for the three phases: a cake count of 0 for every test and a dough form step to
// head the order.
class GlazeStrewDecorTest : public LaterPhasesFixture {
 protected:
  void SetUp() override {
    LaterPhasesFixture::SetUp();
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 0);
  }
  StepPtr Form(int formId = kThreeLayerForm) {
    return std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, formId);
  }
  // The lookup result is dereferenced unchecked, so the id must have a row in the glaze set.
  engine::Color GlazeColor(int colorId) {
    return factory::FactoryGameConroller::ColorsDictionary().GetColor(factory::FactoryColorsSet::glaze,
                                                                      static_cast<factory::FactoryColorsId>(colorId))->Color();
  }
};

// The order asks for 3, 3, 7 and the player settles on 3, 0, 7, so the record can be told apart
// from the order. Layer 0 goes through colours 0, 2 and 3 before it is closed.
TEST_F(GlazeStrewDecorTest, ThreeLayersTakeThreeColoursAndThreePressesTheLastChoiceOfEachCounting) {
  LoadOrder({Form(), std::make_shared<factory::GlazeStepData>(FactoryGamePhase::glaze, std::vector<int>{3, 3, 7})},
            {FactoryGamePhase::doughForm});
  // Waits only until the phase is current, not until it works, because the next check needs the
  // time before it listens.
  ASSERT_TRUE(world->AdvanceUntil([this] { return Controller().GetCurrentPhaseAs<factory::FactoryGamePhaseGlaze>(); }, 1));
  auto& glaze = Phase<factory::FactoryGamePhaseGlaze>();
  // The panel is in place after 0.5 s, but the phase listens only from then on.
  Advance(0.45);
  engine::GameObject* colors = engine::GameObject::Find(content::kFactoryColorsPanelName);
  // Calls the panel directly: TapColor would first wait for the button's collider to be enabled
  // and so could miss this moment.
  colors->GetComponent<factory::FactoryGamePanelColor>()->ChooseColor(2);
  EXPECT_EQ(glaze.GlazesIds(), std::vector<int>{});

  WaitWorking<factory::FactoryGamePhaseGlaze>();
  // Once the phase works, the open layer already holds colour 0 without a tap.
  EXPECT_EQ(glaze.GlazesIds(), std::vector<int>{0});
  TapColor(2);
  TapColor(7);  // while the first pour runs: ignored
  EXPECT_EQ(glaze.GlazesIds(), std::vector<int>{2});
  // Lets the pour finish, since a tap during it has no effect, as colour 7 just showed.
  Advance(1.05);
  TapColor(3);  // a layer may be recoloured; the last colour counts
  // Colour 2 against the ordered 3 gives the one "wrong", colour 3 the one "right". The preset 0
  // and the ignored 7 bring no reaction.
  EXPECT_EQ(GuideReactions("wrong"), 1);
  EXPECT_EQ(GuideReactions("right"), 1);

  const std::vector<int> layerColours{3, 0, 7};
  for (size_t layer = 0; layer < 3; ++layer) {
    SCOPED_TRACE(layer);
    // Layer 0 already has its colour from the taps above.
    if (layer > 0) TapColor(layerColours[layer]);
    PressNext();
    // The state reads Exiting after each press, even between layers. For the first two layers it
    // returns to Working about a second later, so Exiting alone does not mean that the phase is
    // ending; IsExited tells that.
    EXPECT_EQ(glaze.State(), FactoryGamePhaseState::Exiting) << "closing the layer";
    TapColor(2);  // ignored while the layer closes
    if (layer < 2) {
      Advance(1.02);
      EXPECT_EQ(glaze.State(), FactoryGamePhaseState::Working);
      EXPECT_FALSE(glaze.IsExited());
    }
  }
  Advance(0.95);
  EXPECT_FALSE(glaze.IsExited()) << "the phase exits 1 s after the third press";
  Advance(0.1);
  EXPECT_TRUE(glaze.IsExited());
  EXPECT_EQ(Controller().ComparingData().Glaze(), layerColours);
  Advance(1.5);
  // Layer 0 was poured in 2 and then in 3, and colour 2 was tapped again while each layer closed,
  // so the sprites must show the recorded colour and not a late or earlier one.
  for (size_t layer : {0u, 2u}) {
    auto& sprites = CakeForm().Glazes()[layer]._coloredSprites;
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(sprites.front()->color, GlazeColor(layerColours[layer])) << "layer " << layer;
  }
}

TEST_F(GlazeStrewDecorTest, GlazeWithoutAnOrderPreviewSkipsTheLayerHighlightOnly) {
  LoadOrder({Form(2), std::make_shared<factory::GlazeStepData>(FactoryGamePhase::glaze, std::vector<int>{0})},
            {FactoryGamePhase::doughForm});
  // Removes the order preview before the phase starts to work. Choosing, closing the layer and
  // recording must all succeed without it.
  if (engine::GameObject* wp = engine::GameObject::Find("TaskPreviewWp"))
    if (auto* preview = wp->GetComponentInChildren<factory::TaskPreview>()) engine::Destroy(&preview->gameObject());
  auto& glaze = WaitWorking<factory::FactoryGamePhaseGlaze>();
  TapColor(0);
  PressNext();
  ASSERT_TRUE(world->AdvanceUntil([&] { return glaze.IsExited(); }, 2));
  EXPECT_EQ(Controller().ComparingData().Glaze(), std::vector<int>{0});
}

// Plays the strew phase by dragging jars and reads the outcome from the record, the guide's
// reactions and the sprites on the cake.
class StrewTest : public GlazeStrewDecorTest {
 protected:
  void LoadStrew(int ordered) {
    LoadOrder({Form(), std::make_shared<factory::StrewStepData>(FactoryGamePhase::strew, ordered)},
              {FactoryGamePhase::doughForm});
    WaitWorking<factory::FactoryGamePhaseStrew>();
    Advance(0.6);  // the panel is in place
  }
  /// Drags the jar onto the cake and waits until it is back on the panel.
  void Shake(factory::FactoryStrewsId id) {
    auto* jar = engine::GameObject::Find(std::string(content::kFactoryStrewJarPrefix) + std::string(factory::EnumName(id)))
                    ->GetComponent<factory::FactoryPanelPartStrew>();
    const engine::Vector3 cake = factory::FactoryCake::Instance()->transform().position();
    // The jar keeps its own z, so the drag moves it only in the plane of the screen.
    ASSERT_TRUE(engine::Drag(*world, jar->gameObject(), {cake.x, cake.y, jar->transform().position().z}));
    // Must hold right after the drop. Without this check, a jar that missed the cake would pass
    // the wait below at once. A failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(jar->IsShaking());
    ASSERT_TRUE(world->AdvanceUntil([jar] { return !jar->IsShaking(); }, 4));
    Advance(0.3);  // the strew has faded in
  }
  // Counts only strews that are practically opaque, so one still fading in or out is left out.
  // Call it after the wait at the end of Shake.
  std::vector<int> StrewSprites() {
    std::vector<int> ids;
    for (auto& s : CakeForm()._strews)
      if (s->alpha() > 0.99f) ids.push_back(s->spriteId);
    return ids;
  }
};

TEST_F(StrewTest, LeavingWithoutAStrewKeepsTheInitialRecord) {
  LoadStrew(0);
  PressNext();
  Advance(1.1);
  // The record is 0 although no jar was touched, so a 0 alone does not prove that a strew was
  // chosen.
  EXPECT_EQ(Controller().ComparingData().Strew(), 0);
  EXPECT_TRUE(StrewSprites().empty());
}

TEST_F(StrewTest, TwoShakesLeaveTheSecondStrewAndTheOrderedOneIsRight) {
  LoadStrew(1);
  Shake(factory::FactoryStrewsId::nuts);
  EXPECT_EQ(Controller().ComparingData().Strew(), 0);
  // The record reads 0 before and after this shake; the reaction is what shows that the jar was
  // judged against the ordered 1.
  EXPECT_EQ(GuideReactions("wrong"), 1);
  Shake(factory::FactoryStrewsId::marmelade);
  EXPECT_EQ(GuideReactions("right"), 1);
  EXPECT_EQ(Controller().ComparingData().Strew(), 1);
  ASSERT_FALSE(StrewSprites().empty());
  // The second strew replaces the first instead of joining it: each visible sprite has to lie
  // within 110 to 112.
  for (int id : StrewSprites()) EXPECT_TRUE(id >= 110 && id <= 112) << id;
  PressNext();
  Advance(1.1);
  // Leaving the phase must not overwrite what the last shake recorded.
  EXPECT_EQ(Controller().ComparingData().Strew(), 1);
}

class DecorTest : public GlazeStrewDecorTest {
 protected:
  void LoadDecor(std::vector<int> ordered) {
    LoadOrder({Form(7), std::make_shared<factory::DecorStepData>(FactoryGamePhase::decor, std::move(ordered)),
               std::make_shared<factory::BaseStepData>(FactoryGamePhase::pallet)},
              {FactoryGamePhase::doughForm, FactoryGamePhase::pallet});
    WaitWorking<factory::FactoryGamePhaseDecor>();
    Advance(0.6);
  }
  // Found by object name and not as the current phase, so it does not depend on which phase is
  // running.
  factory::FactoryGamePhaseDecor& Decor() { return *engine::GameObject::Find("DecorPhase")->GetComponent<factory::FactoryGamePhaseDecor>(); }
  factory::FactoryGamePanelDecorFragment& Slot(size_t i) {
    return *engine::GameObject::Find(content::kFactoryDecorPanelName)
                ->GetComponent<factory::FactoryGamePanelDecor>()
                ->_panelFragments.at(i);
  }
  /// Drags the slot's piece onto the cake, (dx, dy) off its centre, once the slot has one.
  engine::Ref<factory::FactoryPanelPartDecor> Place(size_t slot, float dx = 0, float dy = 0) {
    EXPECT_TRUE(world->AdvanceUntil(
        [&] {
          // A slot is refilled after its piece is taken, and the new piece slides in. Dragging has
          // to wait until the slot rests exactly at its end height.
          return Slot(slot).Decor() && Slot(slot).transform().localPosition().y == factory::FactoryGamePanelDecor::SlotInY;
        },
        3));
    // Taken before the drag, because the slot later holds a different piece. The reference turns
    // empty when the piece is destroyed, which the tests use to see removals.
    engine::Ref<factory::FactoryPanelPartDecor> piece = Slot(slot).Decor();
    const engine::Vector3 cake = factory::FactoryCake::Instance()->transform().position();
    EXPECT_TRUE(engine::Drag(*world, piece->gameObject(), {cake.x + dx, cake.y + dy, piece->transform().position().z}));
    Step();
    return piece;
  }
  std::vector<int> PlacedIds() {
    std::vector<int> ids;
    for (auto* d : Decor().Decor()) ids.push_back(static_cast<int>(d->DecorId()));
    return ids;
  }
};

TEST_F(DecorTest, AnOrderOfTwoEqualPiecesIsCoveredOnlyByBothAndTheGuideSaysSoOnce) {
  LoadDecor({3, 3});
  // The ordered pieces take the first two slots.
  auto first = Place(0, -0.8f);
  ASSERT_TRUE(first && first->OnPlace());
  // One piece 3 covers only half of the order {3, 3}; equal ids are counted, not merged. The guide
  // stays silent until the order has been covered once.
  EXPECT_EQ(GuideReactions("right") + GuideReactions("wrong"), 0) << "never covered, nothing said";
  auto second = Place(1, 0.8f);
  ASSERT_TRUE(second && second->OnPlace());
  EXPECT_EQ(GuideReactions("right"), 1);
  EXPECT_LT(second->transform().localPosition().z, first->transform().localPosition().z) << "the newer piece in front";

  // Tapping a placed piece takes it off. The two sit 1.6 units apart, so the tap meets the first
  // and not the newer one in front.
  ASSERT_TRUE(engine::Tap(*world, first->gameObject()));
  Step();
  EXPECT_FALSE(first);
  // Going from covered back to uncovered is what brings the "wrong".
  EXPECT_EQ(GuideReactions("wrong"), 1);
  EXPECT_EQ(PlacedIds(), std::vector<int>{3});
}

TEST_F(DecorTest, TheSeventeenthPiecePushesOutTheOldestAndTheRecordFollowsPlacementOrder) {
  LoadDecor({0});
  std::vector<engine::Ref<factory::FactoryPanelPartDecor>> placed;
  // The sixth piece sits apart, so a tap reaches it and no later piece.
  for (int i = 0; i < 17; ++i) {
    const float f = static_cast<float>(i);
    // Each piece is shifted by 0.05 from the one before: piece 0 lies at (0.2, -0.5), piece 16 at
    // (1.0, 0.3). Piece 5 comes from slot 1 like its neighbours in the cycle but goes to the other
    // side.
    placed.push_back(i == 5 ? Place(1, -1.1f, 0.8f) : Place(static_cast<size_t>(i % 4), 0.2f + 0.05f * f, -0.5f + 0.05f * f));
  }
  // The cake holds 16 pieces, so the 17th is accepted and the first one placed is removed for it.
  EXPECT_EQ(Decor().Decor().size(), 16u);
  EXPECT_FALSE(placed.front()) << "the first-placed piece is gone";
  EXPECT_EQ(Decor().Decor().back(), placed.back().get());

  ASSERT_TRUE(engine::Tap(*world, placed[5]->gameObject()));
  Step();
  std::vector<int> expected;
  // Index 0 was pushed out and index 5 tapped away, whose reference is now empty: 17 - 2 = 15. The
  // others keep their order, so a removal must close the gap without reshuffling.
  for (size_t i = 1; i < placed.size(); ++i)
    if (placed[i]) expected.push_back(static_cast<int>(placed[i]->DecorId()));
  EXPECT_EQ(expected.size(), 15u);
  EXPECT_EQ(PlacedIds(), expected);

  PressNext();
  EXPECT_EQ(Controller().ComparingData().Decor(), expected);
  // The pallet phase leaving None shows that the decor phase has handed over; the freeze is
  // checked only after that.
  ASSERT_TRUE(world->AdvanceUntil([&] { return phases[1]->State() != FactoryGamePhaseState::None; }, 3));
  engine::Ref<factory::FactoryPanelPartDecor> frozen = placed.back();
  EXPECT_FALSE(frozen->Collider()->enabled());
  // The result of the tap is not checked, as the disabled collider gives it nothing to hit. What
  // matters is that the piece survives, where the same tap removed one earlier.
  engine::Tap(*world, frozen->gameObject());
  Step();
  EXPECT_TRUE(frozen) << "pieces are frozen once the phase has exited";
}

TEST_F(DecorTest, LeavingWithNoPieceRecordsAnEmptyList) {
  LoadDecor({1});
  PressNext();
  // No piece is a valid outcome: the record is an empty list, not the ordered {1}.
  EXPECT_TRUE(Controller().ComparingData().Decor().empty());
}

}  // namespace
}  // namespace factory_run_tests

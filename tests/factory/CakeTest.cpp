/*
 * Tests the cake in the factory scene by calling its methods directly and advancing time to points
 * inside and after each animation. LoadCake puts an order in place when phases are given, loads
 * the scene and returns the cake. Most tests then form the dough first, because filling, strews
 * and glaze are read from the form it creates. The last two tests look at the form templates and
 * at the cake box, and need no cake.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/FactoryScene.h"
#include "content/FactoryTemplates.h"
#include "factory/AppCommonData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "factory/CakeboxController.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryFormsDictionary.h"
#include "kit/Sprite.h"
#include "physics/Physics.h"
#include "RunSceneFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryCake;
using factory::FactoryCakeForm;
using factory::FactoryGamePhase;

// The table entry is dereferenced unchecked, so the set and id must exist.
engine::Color ColorOf(int set, int id) { return factory::FactoryGameConroller::ColorsDictionary().GetColor(set, id)->Color(); }

class CakeTest : public RunSceneFixture {
 protected:
  /// The factory scene with test phases for the given phases (none: the run ends at once).
  FactoryCake& LoadCake(const std::vector<FactoryGamePhase>& phaseObjects = {}) {
    // The order has to be in the static data before Load starts the run.
    if (!phaseObjects.empty()) factory::StaticData::Current().CurrentTaskData = OrderOf(phaseObjects);
    Load(phaseObjects);
    return *FactoryCake::Instance();
  }
  /// What a drop from high above the point finds first, as the drag items look.
  static FactoryCake* CakeUnder(engine::Vector3 world) {
    // Sweeps a sphere of radius 0.5 along +z from z = -150. Hits without a cake are passed over,
    // so other colliders above it do not hide it.
    for (const auto& hit : engine::Physics::SphereCastAll({world.x, world.y, -150}, 0.5f, {0, 0, 1}))
      if (auto* cake = hit.gameObject().GetComponent<FactoryCake>()) return cake;
    return nullptr;
  }
};

TEST_F(CakeTest, TheCakeTakesOnlyItemsOfTheCurrentPhase) {
  FactoryCake& cake = LoadCake(AllPhases());
  // Walks through all 14 phases and offers the cake an item of each one, 196 pairs in all. The
  // assertion below ties the phase order to the enum values, on which the comparison with id
  // relies.
  for (int current = 0; current <= 13; ++current) {
    ASSERT_EQ(static_cast<int>(Controller().CurrentPhase()->Phase()), current);
    for (int id = 0; id <= 13; ++id)
      EXPECT_EQ(cake.Compare(static_cast<FactoryGamePhase>(id)), id == current) << "phase " << current << ", item " << id;
    // Phase 13 is the last, so there is no next phase to wait for.
    if (current == 13) break;
    PressNext();
    ASSERT_TRUE(world->AdvanceUntil(
        [&] { return static_cast<int>(Controller().CurrentPhase()->Phase()) == current + 1; }, 2));
  }
}

TEST_F(CakeTest, TwoInjectionsGrowTheFormThenPulseIt) {
  FactoryCake& cake = LoadCake();
  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Car));
  FactoryCakeForm* form = cake.DoughForm();
  ASSERT_TRUE(form);
  // A new form starts at 0.8, which leaves room for the first injection to grow it to 1.
  EXPECT_FLOAT_EQ(form->transform().localScale().x, 0.8f);

  cake.Filling();
  Advance(0.55);
  EXPECT_FLOAT_EQ(cake.FillingScale(), 1.0f);
  EXPECT_NEAR(form->transform().localScale().x, 1.0f, 1e-4);

  cake.Filling();
  // Catches the pulse near its peak: 1 grows to about 1.1 in x and y, while z keeps its size.
  Advance(0.35);
  EXPECT_NEAR(form->transform().localScale().x, 1.1f, 1e-3);
  EXPECT_FLOAT_EQ(form->transform().localScale().z, 1.0f);
  Advance(0.4);
  EXPECT_NEAR(form->transform().localScale().x, 1.0f, 1e-4);
  // The pulse moves only the transform. The stored filling scale stays at 1, the size the form
  // returns to.
  EXPECT_FLOAT_EQ(cake.FillingScale(), 1.0f);
}

TEST_F(CakeTest, ASecondStrewWaitsForTheFirstToFadeOut) {
  FactoryCake& cake = LoadCake();
  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Heart));
  FactoryCakeForm& form = *cake.DoughForm();
  // One piece is watched through the change; the loop at the end checks the others.
  kit::Sprite& piece = *form._strews.at(0);
  const auto& nuts = factory::AppCommonData::StrewDictionary().GetStrew(0)->SpriteIds();
  const auto& waffles = factory::AppCommonData::StrewDictionary().GetStrew(4)->SpriteIds();

  cake.Strewing(0);
  // Lets the first strew appear in full, so that the second one has something to fade out.
  Advance(0.25);
  EXPECT_FLOAT_EQ(piece.alpha(), 1.0f);
  EXPECT_TRUE(std::count(nuts.begin(), nuts.end(), piece.spriteId));

  cake.Strewing(4);
  // The sprite may change only while the piece is invisible. At 0.1 s the nuts are half gone, at
  // 0.22 s the waffles have taken their place, and at 0.47 s they are fully visible.
  Advance(0.1);
  EXPECT_GT(piece.alpha(), 0.0f);
  EXPECT_LT(piece.alpha(), 1.0f);
  EXPECT_TRUE(std::count(nuts.begin(), nuts.end(), piece.spriteId)) << "still the old strew while it fades";
  Advance(0.12);
  EXPECT_TRUE(std::count(waffles.begin(), waffles.end(), piece.spriteId));
  Advance(0.25);
  for (auto& strew : form._strews) {
    EXPECT_FLOAT_EQ(strew->alpha(), 1.0f);
    EXPECT_TRUE(std::count(waffles.begin(), waffles.end(), strew->spriteId));
  }
}

TEST_F(CakeTest, AGlazeLayerFadesInOnceThenOnlyChangesColour) {
  FactoryCake& cake = LoadCake();
  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Screw));
  // These references point into the current form, so no other form may be made while they are in
  // use.
  factory::FactoryCakeGlaze& layer = cake.DoughForm()->Glazes().at(1);
  kit::Sprite& colored = *layer._coloredSprites.at(0);
  kit::Sprite& shown = *layer._showedSprites.at(0);
  const engine::Color red = ColorOf(3, 0), blue = ColorOf(3, 4);

  cake.DoughForm()->SetGlazeLayerColor(1, red, 0.5f);
  EXPECT_FLOAT_EQ(colored.alpha(), 0.0f);  // takes the colour's hue at once, invisible
  EXPECT_FLOAT_EQ(colored.color.r, red.r);
  // Halfway through the 0.5 s, where a fade must show a value between 0 and 1. The next advance
  // goes to 0.55 s, past its end.
  Advance(0.25);
  EXPECT_GT(shown.alpha(), 0.0f);
  EXPECT_LT(shown.alpha(), 1.0f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(shown.alpha(), 1.0f);
  EXPECT_TRUE(colored.color == red);

  cake.DoughForm()->SetGlazeLayerColor(1, blue, 0.5f);
  // Again halfway, but now both alphas must be 1: from the second colour on, only the hue moves.
  Advance(0.25);
  EXPECT_FLOAT_EQ(colored.alpha(), 1.0f) << "a recoloured layer does not fade again";
  EXPECT_FLOAT_EQ(shown.alpha(), 1.0f);
  Advance(0.3);
  EXPECT_TRUE(colored.color == blue);
}

TEST_F(CakeTest, ASecondFormReplacesTheFirstAndTheCakeStaysTheTarget) {
  FactoryCake& cake = LoadCake({FactoryGamePhase::doughForm});
  // A Ref reads as false once its object is destroyed, which lets the test see the piece go
  // without touching freed memory.
  engine::Ref<engine::GameObject> piece = cake._doughPiece;
  cake.ChangeColor(0, 2, 0);  // yellow dough

  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Car));
  engine::Ref<FactoryCakeForm> first = cake.DoughForm();
  EXPECT_TRUE(first->_coloredSprites[0]->color == ColorOf(0, 2));
  // The cake now hangs below the form, so a form that is replaced must let go of it first.
  EXPECT_EQ(cake.transform().parent(), &first->ColliderRoot()->transform());
  // The destruction takes effect with a step, so the Ref is read only after one.
  Step();
  EXPECT_FALSE(piece);

  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Rocket));
  Step();
  // Had the cake stayed under the first form, it would have gone along with it.
  ASSERT_TRUE(FactoryCake::Instance());
  EXPECT_FALSE(first) << "the first form is gone";
  FactoryCakeForm* second = cake.DoughForm();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->gameObject().transform().parent(), &cake.DoughRoot()->transform());
  EXPECT_EQ(CakeUnder(cake.transform().position()), &cake);
  EXPECT_TRUE(cake.Compare(FactoryGamePhase::doughForm));
  // The colour was set once, before either form existed, so each new form must take it from the
  // cake.
  EXPECT_TRUE(second->_coloredSprites[0]->color == ColorOf(0, 2));
}

TEST_F(CakeTest, WhatTheTablesLackChangesNothing) {
  FactoryCake& cake = LoadCake();
  // A form before any dough colour keeps its template's colours.
  cake.DoughFormed(static_cast<int>(factory::FactoryFormsId::Flower));
  FactoryCakeForm* form = cake.DoughForm();
  EXPECT_TRUE(form->_coloredSprites[0]->color == engine::Color::white());
  EXPECT_EQ(cake.DoughColor(), nullptr);

  cake.ChangeColor(0, 4, 0);
  const auto* blue = cake.DoughColor();
  cake.ChangeColor(0, 42, 0);  // no such colour
  // Compares pointers: an unknown id must leave the very same table entry in place, not a null.
  EXPECT_EQ(cake.DoughColor(), blue);
  EXPECT_TRUE(form->_coloredSprites[0]->color == ColorOf(0, 4));

  // A form whose template is missing: nothing destroyed, logged.
  engine::Log::Clear();
  cake.DoughFormed(42);
  Step();
  EXPECT_EQ(cake.DoughForm(), form);
  EXPECT_TRUE(form->alive());
  EXPECT_TRUE(engine::Log::Contains("log", "cannot take form 42"));
}

TEST_F(CakeTest, EachFormTemplateHasItsRowsGlazeLayers) {
  const auto& rows = factory::FactoryGameConroller::FormsDictionary().Rows();
  ASSERT_EQ(rows.size(), 8u);
  // Indexed by row id: form 0 has one glaze layer, form 4 has three. A new form needs an entry
  // here and a higher row count above.
  const std::vector<int> layers{1, 2, 1, 2, 3, 3, 3, 2};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ResourcesPath());
    const engine::Template* t = engine::Templates::Find(row.ResourcesPath());
    ASSERT_TRUE(t);
    engine::GameObject* copy = engine::Instantiate(*t);
    auto* form = copy->GetComponent<FactoryCakeForm>();
    ASSERT_TRUE(form);
    EXPECT_EQ(t->name, row.Description());
    EXPECT_EQ(static_cast<int>(form->Glazes().size()), row.GlazeLayersCount());
    EXPECT_EQ(row.GlazeLayersCount(), layers.at(static_cast<size_t>(row.Id())));
    EXPECT_EQ(form->_decorPreviewWp.size(), 3u);
    EXPECT_TRUE(form->Collider() && form->ColliderRoot() && form->DecorParent() && form->_filling);
    // The injection picture starts inactive and the strews transparent, so a fresh form shows
    // neither filling nor strew.
    EXPECT_FALSE(form->Inject()->gameObject().activeSelf());
    for (auto& strew : form->_strews) EXPECT_FLOAT_EQ(strew->alpha(), 0.0f);
    // Each copy is removed before the next one is made, so the forms do not pile up in the world.
    engine::Destroy(copy);
  }
}

TEST_F(CakeTest, TheCakeBoxReadsEmptyBeforeARunAndOnceItsBoxIsGone) {
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), nullptr);
  engine::GameObject* box = engine::Instantiate(*engine::Templates::Find("Games/Factory/Tools/Box"));
  auto* controller = box->GetComponent<factory::CakeboxController>();
  ASSERT_TRUE(controller && controller->BoxTop() && controller->Cake());
  factory::CakeboxController::SetCakeBoxController(controller);
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), controller);
  controller->SetOrderingInLayers();
  // The ribbon has the higher order, so it is drawn over the pattern.
  EXPECT_EQ(controller->_ribbon->sortingOrder, 3);
  EXPECT_EQ(controller->_pattern->sortingOrder, 2);
  // A result of 0 or more means that the sprite name is known to the pattern.
  EXPECT_GE(controller->_pattern->GetSpriteIdByName("box pattern 7 addlayer 05"), 0);
  engine::Destroy(box);
  Step();
  // Nobody reset the static controller, so the getter itself has to notice that the box is gone.
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), nullptr);
}

}  // namespace
}  // namespace factory_run_tests

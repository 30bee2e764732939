/*
 * Runs the factory scene to check the picture of an order and the guide who shows it.
 * TaskGenerator makes a TaskPreview from an order, and FillingToPhase then colours, shows or hides
 * its parts up to a given phase. The guide, CharacterTobbin, takes the order from StaticData or
 * makes one at its start, and reacts to Show, Hide and SetReaction over time. Screen size, the
 * current order and the guide's first-show flag outlive a single scene, so the tests set or reset
 * them before loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/DeviceInfo.h"
#include "factory/StaticData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/CharacterTobbin.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryPanelPartDecor.h"
#include "physics/Collider.h"
#include "factory/DecorStepData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FillingStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/TaskGenerator.h"
#include "factory/TaskPreview.h"
#include "kit/Sprite.h"
#include "media/Animator.h"
#include "RunSceneFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;
using factory::TaskPreview;
using Phase = FactoryGamePhase;

// The set selects the palette: the checks below use 0 for dough, 1 for filling and 3 for glaze, so
// one id can stand for a different colour in each.
engine::Color ColorOf(int set, int id) { return factory::FactoryGameConroller::ColorsDictionary().GetColor(set, id)->Color(); }

/// Blue dough, a rocket (three glaze layers) with yellow filling, glaze red/green/violet,
/// caramel, two decor pieces; `without` drops steps.
std::shared_ptr<const factory::TaskData> RocketOrder(std::vector<Phase> without = {}) {
  factory::TaskData::StepList steps;
  auto keep = [&](Phase p) { return std::find(without.begin(), without.end(), p) == without.end(); };
  // Walks the phase values 0 to 13 in order. A phase in `without` gets no step at all, not even a
  // plain one, so lookups for it find nothing; dropping one phase leaves thirteen steps.
  for (int i = 0; i <= 13; ++i) {
    const auto p = static_cast<Phase>(i);
    if (!keep(p)) continue;
    switch (p) {
      case Phase::doughColor: steps.push_back(std::make_shared<factory::DoughColorStepData>(p, 4)); break;
      case Phase::doughForm: steps.push_back(std::make_shared<factory::DoughFormStepData>(p, 6)); break;
      case Phase::filling: steps.push_back(std::make_shared<factory::FillingStepData>(p, 2)); break;
      case Phase::glaze: steps.push_back(std::make_shared<factory::GlazeStepData>(p, std::vector<int>{0, 3, 6})); break;
      case Phase::strew: steps.push_back(std::make_shared<factory::StrewStepData>(p, 2)); break;
      case Phase::decor: steps.push_back(std::make_shared<factory::DecorStepData>(p, std::vector<int>{1, 5})); break;
      default: steps.push_back(std::make_shared<factory::BaseStepData>(p));
    }
  }
  return std::make_shared<factory::TaskData>(std::move(steps), factory::TaskType::ads, -1);
}

class TaskPreviewTest : public RunSceneFixture {
 protected:
  // The scene has to be loaded before the preview is made in it, and Step runs once before the
  // test looks at the result.
  TaskPreview& Preview(std::shared_ptr<const factory::TaskData> order) {
    Load({});
    TaskPreview* preview = factory::TaskGenerator().GetTaskPreview(std::move(order));
    EXPECT_TRUE(preview);
    Step();
    return *preview;
  }
  static float StrewAlpha(TaskPreview& p) { return p.GetFactoryCakeForm()->_strews.at(0)->alpha(); }
  static engine::Color Filling(TaskPreview& p) { return p.GetFactoryCakeForm()->_filling->color; }
  static engine::Color Glaze(TaskPreview& p, size_t i) {
    return p.GetFactoryCakeForm()->_glazes.at(i)._coloredSprites.at(0)->color;
  }
  // Counts visible pieces only. Hidden copies stay in Decor(), so this number can be lower than
  // its size.
  static int ActiveDecor(TaskPreview& p) {
    int n = 0;
    for (auto& d : p.Decor()) n += d->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(TaskPreviewTest, APreviewShowsTheOrderUpToThePhase) {
  TaskPreview& p = Preview(RocketOrder());
  // Parts not yet reached are white with zero alpha; their objects are not switched off.
  const engine::Color hidden(1, 1, 1, 0);

  EXPECT_EQ(p.FillingToPhase(Phase::doughColor), &p);
  EXPECT_TRUE(p.Dough()->activeSelf());
  EXPECT_FALSE(p.Form()->activeSelf());
  EXPECT_TRUE(p.Dough()->GetComponentInChildren<kit::Sprite>()->color == ColorOf(0, 4));
  EXPECT_TRUE(Filling(p) == hidden);

  EXPECT_EQ(p.FillingToPhase(Phase::glaze), &p);
  // From the form phase on, the form replaces the lump of dough and its first coloured sprite
  // takes over the dough colour.
  EXPECT_FALSE(p.Dough()->activeSelf());
  EXPECT_TRUE(p.Form()->activeSelf());
  EXPECT_TRUE(p.GetFactoryCakeForm()->_coloredSprites[0]->color == ColorOf(0, 4));
  EXPECT_TRUE(Filling(p) == ColorOf(1, 2));
  // Layer index 2 holds the third ordered glaze, id 6. Strew and decor come after glaze, so they
  // are still hidden or not yet made.
  EXPECT_TRUE(Glaze(p, 2) == ColorOf(3, 6));
  EXPECT_FLOAT_EQ(StrewAlpha(p), 0.0f);
  EXPECT_TRUE(p.Decor().empty());

  // Baking is no preview phase: nothing changes.
  EXPECT_EQ(p.FillingToPhase(Phase::baking), nullptr);
  EXPECT_TRUE(Glaze(p, 2) == ColorOf(3, 6));
  EXPECT_FLOAT_EQ(StrewAlpha(p), 0.0f);

  // Decor copies are made once and then only shown or hidden.
  p.Filling();
  // Filling without a phase shows the whole order, including strew and both decor pieces.
  ASSERT_EQ(p.Decor().size(), 2u);
  EXPECT_EQ(ActiveDecor(p), 2);
  EXPECT_FLOAT_EQ(StrewAlpha(p), 1.0f);
  // Kept to prove later, by address, that going back and forth reuses this copy.
  auto* firstCopy = p.Decor()[0].get();
  EXPECT_TRUE(firstCopy->GetComponent<factory::FactoryPanelPartDecor>()->IsRequestCopy());
  // With its collider off, a copy in the preview cannot be hit like a real decor piece.
  EXPECT_FALSE(firstCopy->GetComponent<engine::Collider>()->enabled());
  // Going back to an earlier phase must also clear what later phases had shown, here the decor and
  // the glaze.
  p.FillingToPhase(Phase::doughColor);
  EXPECT_EQ(ActiveDecor(p), 0);
  EXPECT_TRUE(Glaze(p, 0) == hidden);
  p.FillingToPhase(Phase::decor);
  ASSERT_EQ(p.Decor().size(), 2u);
  EXPECT_EQ(p.Decor()[0].get(), firstCopy);
  EXPECT_EQ(ActiveDecor(p), 2);
}

TEST_F(TaskPreviewTest, MissingStepsAndTemplatesShowWhatTheyCan) {
  // No filling step: the filling keeps its last look.
  TaskPreview& p = Preview(RocketOrder({Phase::filling}));
  p.FillingToPhase(Phase::doughForm);
  // A colour the order never asks for, set by hand: if the fill to decor touched the filling
  // without a step for it, this colour would be lost.
  p.GetFactoryCakeForm()->SetFillingColor(ColorOf(1, 5), 0);
  p.FillingToPhase(Phase::decor);
  EXPECT_TRUE(Filling(p) == ColorOf(1, 5));

  // No form step: the plain dough, coloured, and the run of fills goes on.
  engine::Log::Clear();
  TaskPreview* plain = factory::TaskGenerator().GetTaskPreview(RocketOrder({Phase::doughForm}));
  EXPECT_TRUE(engine::Log::Contains("log", "without a form step"));
  // The absent form does not stop the fill, which still reports success. With nothing to replace
  // it, the dough stays in view.
  ASSERT_EQ(plain->FillingToPhase(Phase::decor), plain);
  EXPECT_EQ(plain->Form(), nullptr);
  EXPECT_TRUE(plain->Dough()->activeSelf());
  EXPECT_TRUE(plain->Dough()->GetComponentInChildren<kit::Sprite>()->color == ColorOf(0, 4));

  // Three decor pieces on three anchors, a fourth at the decor parent.
  factory::FactoryCakeForm* form = p.GetFactoryCakeForm();
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < 2; ++i) pieces.push_back(engine::GameObject::Create("extra"));
  engine::Log::Clear();
  for (auto* piece : pieces) form->AddPreviewDecor(piece->transform());
  EXPECT_EQ(pieces[1]->transform().parent(), &form->DecorParent()->transform());
  EXPECT_TRUE(engine::Log::Contains("log", "no free decor anchor"));
}

class GuideTest : public RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    // The first-show flag lasts for the whole process, so without this reset an earlier test could
    // use up the tips.
    factory::CharacterTobbin::ResetFirstShow();
  }
  void TearDown() override {
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    // The object is not used further; building it after the size is restored is what counts, so
    // that later tests do not see the shape set here.
    core::DeviceInfo reset;
    RunSceneFixture::TearDown();
  }
  // Dereferences the current instance, so a scene with the guide must be loaded first. A reload
  // may bring a new guide, so fetch it again instead of keeping the reference.
  factory::CharacterTobbin& Guide() { return *factory::CharacterTobbin::Instance(); }
  engine::Animator& Animator() { return *Guide().gameObject().GetComponent<engine::Animator>(); }
  /// The times the bubble was set to the value since `from`.
  std::vector<double> BubbleCalls(bool value, double from) {
    std::vector<double> times;
    // Reads the recorded animator calls instead of the present state, so short changes between two
    // checks are seen too. The small tolerance keeps a call made exactly at `from`.
    for (const auto& c : Animator().calls())
      if (c.op == "bool" && c.name == "bubble" && (c.value != 0) == value && c.time >= from - 1e-6) times.push_back(c.time);
    return times;
  }
};

TEST_F(GuideTest, TheGuideStandsAtTheAnchorOfTheScreensShape) {
  struct Case {
    int width, height;
    const char* anchor;
  };
  // The ratios are 1.6 and 1.33 for the first anchor, 1.78 and 2.22 for the second, so the
  // boundary lies somewhere between 1.6 and 1.78.
  for (const Case& c : {Case{1600, 1000, "4x3wp"}, Case{1024, 768, "4x3wp"}, Case{1920, 1080, "16x9wp"},
                        Case{2400, 1080, "16x9wp"}}) {
    SCOPED_TRACE(c.width);
    engine::Settings::Get().screenWidth = c.width;
    engine::Settings::Get().screenHeight = c.height;
    // Must be built after the new size is set and before the scene loads, because the guide picks
    // its anchor from the screen shape.
    core::DeviceInfo facts;
    Load({});
    EXPECT_EQ(Guide()._character->transform().parent()->gameObject().name, c.anchor);
  }
}

TEST_F(GuideTest, TwoReactionsCloseAndOpenTheBubbleTwice) {
  factory::StaticData::Current().CurrentTaskData = RocketOrder();
  Load({});
  // Hidden first, because a Show while the guide is in view only closes the bubble.
  Guide().Hide();
  Guide().Show(Phase::filling, true);
  Advance(0.4);
  EXPECT_TRUE(Animator().GetBool("bubble"));

  const double t0 = world->time().time;
  Guide().SetReaction(true);
  Advance(0.2);
  Guide().SetReaction(false);
  EXPECT_EQ(Animator().TriggerCount("right"), 1);
  EXPECT_EQ(Animator().TriggerCount("wrong"), 1);
  Advance(0.35);
  // This is 0.55 s after the first reaction. The later, wrong one decides the icon, although both
  // have fired their triggers.
  EXPECT_FLOAT_EQ(Guide()._sadIcon->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Guide()._joyIcon->alpha(), 0.0f);
  Advance(1.0);
  auto near = [&](const std::vector<double>& times, std::vector<double> expected) {
    // Guards the indexing below. A failure here leaves only the lambda, and the test goes on.
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - t0, expected[i], 0.02);
  };
  // Each reaction closes the bubble 0.5 s after its call and opens it after 1.0 s. With calls at 0
  // and 0.2 this gives 0.5 and 0.7, then 1.0 and 1.2, so the second reaction does not cancel the
  // first. The 0.01 offset leaves out calls made at t0 itself.
  near(BubbleCalls(false, t0 + 0.01), {0.5, 0.7});
  near(BubbleCalls(true, t0 + 0.01), {1.0, 1.2});
}

TEST_F(GuideTest, TheTipsPlayOncePerProcessAndTheGuideMakesAMissingOrder) {
  // With no current order the guide has to make one, and it must do so before the run reads its
  // phases.
  factory::StaticData::Current().CurrentTaskData.reset();
  Load({FactoryGamePhase::doughColor});
  const auto& order = factory::StaticData::Current().CurrentTaskData;
  ASSERT_TRUE(order) << "made by the guide at its start";
  EXPECT_EQ(order->Steps.size(), 14u);
  ASSERT_TRUE(Guide().Preview());
  EXPECT_TRUE(Guide().Preview()->Form());  // the free-mode order has a form
  EXPECT_TRUE(Guide().IsCharacterShowed());
  EXPECT_EQ(Controller().CurrentPhase(), phases[0]) << "the run took the guide's order";

  // In view, a Show only closes the bubble; the phase's exit hides the guide.
  auto tips = [this] {
    auto v = sounds->Voices();
    return std::count(v.begin(), v.end(), "v_factoryTips");
  };
  Guide().Show(Phase::doughColor, true);
  EXPECT_EQ(tips(), 0);
  PressNext();
  Advance(0.5);
  EXPECT_FALSE(Guide().IsCharacterShowed());
  EXPECT_NEAR(Guide()._character->transform().localPosition().y, -8.5f, 1e-4);
  // Now hidden, the guide makes a real entrance. Two such Shows with a Hide between them leave the
  // tips played once.
  Guide().Show(Phase::glaze, true);
  Guide().Hide();
  Guide().Show(Phase::strew, false);
  EXPECT_EQ(tips(), 1);

  // A second run in the same process stays quiet.
  world->LoadScene("Factory");
  Step();
  Guide().Hide();
  Guide().Show(Phase::glaze, true);
  EXPECT_EQ(tips(), 1);
}

}  // namespace
}  // namespace factory_run_tests

// The dough colour, dough form and filling phases in the factory scene, played through the
// panels: what the guide says, what is recorded, and when the next step opens.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FactoryContentFixture.h"
#include "RunSceneFixture.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryGamePhaseFilling.h"
#include "factory/FactoryInjector.h"
#include "factory/FactoryPusherForm.h"
#include "factory/FillingStepData.h"
#include "kit/Sprite.h"

namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

// Plays the three phases in which the player chooses something, by tapping and dragging the items
// on their panels. A test places an order with the wanted id, loads the scene, waits for the phase
// to work, and then compares the guide's face, the recorded choice and the next button after each
// pick. The fixture keeps the phase pointer for these waits. Results are read only after some time
// has passed, because faces fade and tools move.
class ChoicePhasesTest : public factory_run_tests::RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    keepScenePhases = true;
  }

  // Has to run before the scene is loaded, as the run takes its steps from this data.
  void Order(factory::TaskData::StepList steps) {
    factory::StaticData::Current().CurrentTaskData =
        std::make_shared<factory::TaskData>(std::move(steps), factory::TaskType::ads, -1);
  }

  /// Loads the scene and waits until the phase works with its panel in place.
  void LoadUntilWorking(const char* phaseObject, std::function<void(engine::SceneBuilder&)> extra = {}) {
    Load({}, std::move(extra));
    phase = engine::GameObject::Find(phaseObject)->GetComponent<factory::FactoryGamePhaseBehavior>();
    ASSERT_TRUE(world->AdvanceUntil([this] { return phase->State() == FactoryGamePhaseState::Working; }, 10));
    // The phase can be working while its panel still slides; without this wait a tap could miss
    // its item.
    Advance(0.6);
  }

  /// An item on the sliding part of a panel.
  static engine::GameObject& Item(const std::string& panel, const std::string& name) {
    engine::GameObject* panels = engine::GameObject::Find("FactoryGamePanelController");
    // The items hang below a slide object named after the panel, for example
    // FlasksPanel/FlasksPanelSlide/DyeFlask_orange.
    engine::Transform* t = panels ? panels->transform().Find(panel + "/" + panel + "Slide/" + name) : nullptr;
    // A reference cannot be null, so a missing item throws, which ends the test with the item and
    // panel in the message.
    if (!t) throw std::runtime_error("no " + name + " on " + panel);
    return t->gameObject();
  }

  void DragOntoCake(engine::GameObject& item) {
    auto from = engine::ScreenPointOf(item);
    auto to = engine::ScreenPointOf(factory::FactoryCake::Instance()->gameObject());
    // Both points are optional, so they are checked before being dereferenced.
    ASSERT_TRUE(from && to);
    engine::DragOnScreen(*world, *from, *to);
  }

  /// Which face the guide shows: +1 joy, -1 sad, 0 none.
  static int Reaction() {
    // A face counts only above 0.9, so one that is still fading reads as 0. Callers therefore let
    // about a second pass first.
    const float joy = engine::GameObject::Find("JoyIcon")->GetComponent<kit::Sprite>()->alpha();
    const float sad = engine::GameObject::Find("SadIcon")->GetComponent<kit::Sprite>()->alpha();
    return joy > 0.9f ? 1 : sad > 0.9f ? -1 : 0;
  }

  factory::TaskComparingData& Record() { return Controller().ComparingData(); }

  factory::FactoryGamePhaseBehavior* phase = nullptr;
  // The container is given a bare pointer to this object, so the fixture owns it and keeps it
  // alive beyond the binding code.
  std::unique_ptr<factory::ColorsConfigHolder> holder;
};

TEST_F(ChoicePhasesTest, DoughColourReactsToEachPourRecordsTheLastAndLetsOnlyOpenFlasksMove) {
  // Orange opens at step 3; yellow is bought content, which counts as open.
  holder = std::make_unique<factory::ColorsConfigHolder>(
      nlohmann::json::parse(factory_tests::ColorsHolder(
                                factory_tests::ColorRow("red", 0) + "," + factory_tests::ColorRow("orange", 3) + "," +
                                factory_tests::ColorRow("yellow", 0, "InApp") + "," + factory_tests::ColorRow("white", 0)))
          .get<factory::ColorsConfigHolder>());
  // The holder gets its dependencies before the scene is loaded and before the installer hands it
  // out.
  holder->Inject(world->projectContainer());
  Order({std::make_shared<factory::DoughColorStepData>(FactoryGamePhase::doughColor, 2)});
  LoadUntilWorking("DoughColorPhase", [this](engine::SceneBuilder& b) {
    b.AddInstaller([this](di::Container& c) { c.Bind<factory::ColorsConfigHolder>().FromInstance(holder.get()); });
  });

  // No pour, no way on.
  Advance(3);
  EXPECT_FALSE(NextButton().IsShowed());

  engine::GameObject& orange = Item("FlasksPanel", "DyeFlask_orange");
  EXPECT_TRUE(orange.transform().Find("Lock")->gameObject().activeSelf());
  const engine::Vector3 orangeAt = orange.transform().position();
  auto from = *engine::ScreenPointOf(orange);
  // The drag is made by hand from press, move and release, so the flask's position can be read
  // while the touch is still down.
  engine::Hold(true, from);
  Step();
  engine::SendTouch({from.x + 200, from.y + 300}, engine::TouchPhase::Moved);
  Step(3);
  EXPECT_TRUE(engine::Approximately(orange.transform().position(), orangeAt)) << "a locked flask stays put";
  engine::Hold(false);
  Advance(2);
  EXPECT_FALSE(NextButton().IsShowed());

  DragOntoCake(Item("FlasksPanel", "DyeFlask_yellow"));
  Advance(1);
  EXPECT_EQ(Reaction(), 1);
  // Yellow is id 2, the colour ordered, hence the joyful face. The choice is already recorded
  // here, while the dough's own colour is checked 1.5 s later.
  EXPECT_EQ(Record().DoughColor(), 2);
  Advance(1.5);
  EXPECT_EQ(factory::FactoryCake::Instance()->DoughColor()->ColorId(), 2);

  DragOntoCake(Item("FlasksPanel", "DyeFlask_white"));
  Advance(1);
  EXPECT_EQ(Reaction(), -1);
  // White, id 7, replaces the recorded 2 although it is the wrong colour: the last pour counts,
  // not the best one.
  EXPECT_EQ(Record().DoughColor(), 7);

  PressNext();
  ASSERT_TRUE(world->AdvanceUntil([this] { return phase->State() == FactoryGamePhaseState::Exited; }, 10));
  EXPECT_EQ(Record().DoughColor(), 7);
}

TEST_F(ChoicePhasesTest, DoughFormTakesOneChoiceAtATimeAndASecondFormReplacesTheFirst) {
  Order({std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, 2)});
  LoadUntilWorking("DoughFormPhase");
  // Found by its component and held as a Ref, so the end of the test can tell whether it was
  // destroyed.
  engine::Ref<engine::GameObject> press =
      world->FindObject([](const engine::GameObject& go) { return go.GetComponent<factory::FactoryPusherForm>() != nullptr; });
  ASSERT_TRUE(press) << "no press in the phase";
  engine::GameObject& car = Item("FormsPanel", "FormButton_Car");
  engine::GameObject& heart = Item("FormsPanel", "FormButton_Heart");
  engine::GameObject* doughRoot = factory::FactoryCake::Instance()->DoughRoot();

  // Two presses within half a second make one choice: the first.
  ASSERT_TRUE(engine::Tap(*world, car));
  // Only 0.2 s after the first tap, so the heart falls within the half second in which further
  // choices are ignored.
  Advance(0.2);
  ASSERT_TRUE(engine::Tap(*world, heart));
  Advance(1);
  // The car is form 1 and the order wants 2, so the guide is sad. A heart that slipped through
  // would have recorded 2.
  EXPECT_EQ(Record().DoughForm(), 1);
  EXPECT_EQ(Reaction(), -1);
  ASSERT_NE(factory::FactoryCake::Instance()->DoughForm(), nullptr);
  EXPECT_EQ(factory::FactoryCake::Instance()->DoughForm()->gameObject().name.rfind("Car", 0), 0u);
  ASSERT_TRUE(world->AdvanceUntil([this] { return NextButton().IsReady(); }, 3));

  // The second choice replaces the form; the button, already up, stays ready.
  ASSERT_TRUE(engine::Tap(*world, heart));
  Advance(0.6);
  // Read soon after the second pick, so a button that was hidden and shown again would be likely
  // to fail here.
  EXPECT_TRUE(NextButton().IsReady());
  Step();
  EXPECT_EQ(Record().DoughForm(), 2);
  EXPECT_EQ(Reaction(), 1);
  EXPECT_EQ(factory::FactoryCake::Instance()->DoughForm()->gameObject().name.rfind("Heart", 0), 0u);
  // Counts the forms below the root: the old one must be gone, not merely covered by the new one.
  EXPECT_EQ(doughRoot->GetComponentsInChildren<factory::FactoryCakeForm>().size(), 1u);

  PressNext();
  ASSERT_TRUE(world->AdvanceUntil([this] { return phase->State() == FactoryGamePhaseState::Exited; }, 3));
  Step();
  EXPECT_FALSE(press) << "the press outlives its phase";
}

TEST_F(ChoicePhasesTest, FillingGrowsTheFormOnceIgnoresPicksWhileInjectingAndLeavesOnlyAfterTheInjection) {
  Order({std::make_shared<factory::FillingStepData>(FactoryGamePhase::filling, 2)});
  Load({});
  factory::FactoryCake& cake = *factory::FactoryCake::Instance();
  // The order has no form step, so the test supplies the form that the filling needs.
  cake.DoughFormed(1);
  phase = engine::GameObject::Find("FillingPhase")->GetComponent<factory::FactoryGamePhaseBehavior>();
  // The cast is unchecked: the FillingPhase object must carry this very phase type.
  auto& filling = static_cast<factory::FactoryGamePhaseFilling&>(*phase);
  ASSERT_TRUE(world->AdvanceUntil([this] { return phase->State() == FactoryGamePhaseState::Working; }, 10));
  Advance(0.6);
  engine::Ref<engine::GameObject> injector =
      world->FindObject([](const engine::GameObject& go) { return go.GetComponent<factory::FactoryInjector>() != nullptr; });
  ASSERT_TRUE(injector) << "no injector in the phase";
  EXPECT_FALSE(NextButton().IsShowed());
  EXPECT_FLOAT_EQ(cake.FillingScale(), 0.8f);
  // Each injection plays this sound once, so the sounds heard serve as the count of injections.
  auto injections = [this] { return static_cast<int>(std::count(sounds->heard.begin(), sounds->heard.end(), "sfx s_injector")); };
  engine::GameObject& yellow = Item("FillingColorsPanel", "ColorButton_yellow");
  engine::GameObject& red = Item("FillingColorsPanel", "ColorButton_red");

  ASSERT_TRUE(engine::Tap(*world, yellow));
  Advance(0.3);
  // A pick during the injection is neither injected nor recorded.
  ASSERT_TRUE(engine::Tap(*world, red));
  Advance(0.4);
  EXPECT_EQ(Reaction(), 1);
  // Yellow is 2 and red is 0, so a 2 here shows that the tap on red left no trace in the record.
  EXPECT_EQ(Record().Filling(), 2);
  ASSERT_TRUE(world->AdvanceUntil([&] { return !filling.IsAnimated(); }, 3));
  EXPECT_EQ(injections(), 1);
  EXPECT_FLOAT_EQ(cake.FillingScale(), 1.0f);
  EXPECT_TRUE(NextButton().IsShowed());

  // The same colour again, once the injection is over, injects again; the form only pulses.
  Advance(0.5);
  ASSERT_TRUE(engine::Tap(*world, yellow));
  ASSERT_TRUE(world->AdvanceUntil([&] { return !filling.IsAnimated(); }, 3));
  EXPECT_EQ(injections(), 2);
  EXPECT_FLOAT_EQ(cake.FillingScale(), 1.0f);
  Advance(0.5);
  // Half a second after the injection the pulse has died down, and the form is back at 1 instead
  // of growing further.
  EXPECT_NEAR(cake.DoughForm()->transform().localScale().x, 1.0f, 1e-3);

  // Next as soon as it takes presses after a pick: the injector goes only once it is back.
  Advance(0.5);
  ASSERT_TRUE(engine::Tap(*world, red));
  // Pressed straight after the pick, so the phase is asked to leave while the injector is still at
  // work.
  PressNext();
  bool goneWhileInjecting = false;
  ASSERT_TRUE(world->AdvanceUntil(
      [&] {
        const bool gone = !injector;
        // Checked again on every poll. The flag stays true once set, so even a single moment with
        // the injector gone during the animation is caught.
        goneWhileInjecting = goneWhileInjecting || (gone && filling.IsAnimated());
        return gone;
      },
      5));
  EXPECT_FALSE(goneWhileInjecting);
  // Two yellow injections and this red one make three; the red pick ignored earlier is not among
  // them.
  EXPECT_EQ(injections(), 3);
  EXPECT_EQ(Record().Filling(), 0);
}

}  // namespace

/*
 * Tests the smaller pieces around a run: colour buttons with their lock markers, the form press,
 * the furnace, the hider, the trace of a run and the decor show. The button tests load a scene
 * with a small colour catalogue of their own and follow a tap to the sounds and the chosen id. The
 * others load a plain run scene, create or find a piece in it and step time to check its state.
 * Fields of a piece built by hand are filled in before its first use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/FactoryScene.h"
#include "core/CakeCount.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Template.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DoughColorStepData.h"
#include "factory/StrewStepData.h"
#include "factory/DecorShow.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryFurnace.h"
#include "factory/CakeboxController.h"
#include "factory/FactoryGUIHider.h"
#include "factory/FactoryGamePanelColorButton.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryPusherForm.h"
#include "kit/UIItem.h"
#include "FactoryContentFixture.h"
#include "RunSceneFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;

class ChooseButtonTest : public RunSceneFixture {
 protected:
  /// The scene with a colour catalogue where orange opens at step 3, the colour panel shown.
  void LoadColors(int cakeCount) {
    // Set before the scene loads, so the buttons first show their markers for this count.
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, cakeCount);
    // Two rows are enough: red, open from 0, gets id 0 and orange, open from 3, gets id 1. These
    // are the ids the tests expect in `colors`.
    holder = std::make_unique<factory::ColorsConfigHolder>(
        nlohmann::json::parse(factory_tests::ColorsHolder(factory_tests::ColorRow("red", 0) + "," +
                                                          factory_tests::ColorRow("orange", 3)))
            .get<factory::ColorsConfigHolder>());
    // The holder is made outside any container, so its dependencies have to be injected by hand.
    holder->Inject(world->projectContainer());
    Load({FactoryGamePhase::glaze}, [this](engine::SceneBuilder& b) {
      // Binds the test's catalogue in the scene's container, so the scene uses it in place of the
      // one bound for the project in SetUp. The binding points to the instance, which is why a
      // member owns it.
      b.AddInstaller([this](di::Container& c) { c.Bind<factory::ColorsConfigHolder>().FromInstance(holder.get()); });
    });
    engine::Connection chosen = panel().OnChooseColor().Subscribe([this](int id) { colors.push_back(id); });
    // Moved to a member so that the subscription lasts as long as the test and not just this
    // function.
    choice = std::move(chosen);
    factory::FactoryGamePanelController::Instance()->Show(FactoryGamePhase::glaze);
    // The panel needs 0.5 s to slide in and switch its colliders on; a tap before that would not
    // reach a button.
    Advance(0.6);
    // Drops what was heard during loading, so each test compares only the sounds of its own taps.
    sounds->heard.clear();
  }
  factory::FactoryGamePanelColor& panel() {
    return *engine::GameObject::Find("ColorsPanel")->GetComponent<factory::FactoryGamePanelColor>();
  }
  static engine::GameObject& Button(const char* color) {
    return *engine::GameObject::Find(std::string(content::kFactoryColorButtonPrefix) + color);
  }
  static bool Locked(const char* color) {
    return Button(color).GetComponent<factory::FactoryGamePanelColorButton>()->lockObject->activeSelf();
  }

  std::unique_ptr<factory::ColorsConfigHolder> holder;
  std::vector<int> colors;
  engine::Connection choice;
};

TEST_F(ChooseButtonTest, ALockedColourShowsItsMarkerAndATapOnlyClicks) {
  LoadColors(2);
  EXPECT_TRUE(Locked("orange"));
  EXPECT_FALSE(Locked("red"));
  // These colours have no row in the test catalogue, and a button without a row shows no marker.
  for (const char* name : {"yellow", "green", "blue", "darkblue", "violet", "white"}) EXPECT_FALSE(Locked(name)) << name;

  ASSERT_TRUE(engine::Tap(*world, Button("orange")));
  // A locked button gives the plain click alone; the pressed and action sounds belong to an
  // accepted choice, as the red button shows below.
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"sfx ui_click"});
  EXPECT_TRUE(colors.empty());
  EXPECT_FALSE(Button("orange").GetComponent<factory::FactoryGamePanelColorButton>()->_buttonOn->activeSelf());

  sounds->heard.clear();
  ASSERT_TRUE(engine::Tap(*world, Button("red")));
  EXPECT_EQ(sounds->heard, (std::vector<std::string>{"sfx s_gamebuttonPressed", "sfx ui_click", "sfx s_gamebuttonAction"}));
  EXPECT_EQ(colors, std::vector<int>{0});

  // Availability is read at each press; the marker waits for a refresh.
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 3);
  Advance(0.6);
  ASSERT_TRUE(engine::Tap(*world, Button("orange")));
  // A count of 3 meets orange's step exactly, so the limit is inclusive and id 1 is now accepted.
  EXPECT_EQ(colors, (std::vector<int>{0, 1}));
  EXPECT_TRUE(Locked("orange"));
}

TEST_F(ChooseButtonTest, OpeningAllContentTakesEveryMarkerAway) {
  LoadColors(0);
  EXPECT_TRUE(Locked("orange"));
  // The count is still 0, so it is the unlocking alone that opens orange, and the marker goes
  // without a new scene or another Show.
  content.UnlockAll();
  EXPECT_FALSE(Locked("orange"));
  ASSERT_TRUE(engine::Tap(*world, Button("orange")));
  EXPECT_EQ(colors, std::vector<int>{1});
}

TEST_F(RunSceneFixture, ToolsAndScenePiecesDoTheirPartsJob) {
  Load({FactoryGamePhase::baking});
  // Held from the start of the run, because its state is checked only much later in the test.
  engine::Ref<engine::GameObject> sign = engine::GameObject::Find("FactorySign");
  ASSERT_TRUE(sign);
  // The tools parent is bound for the phases.
  auto* parent = world->activeScene()->container()->TryResolve<engine::Transform>(factory::FactoryGamePhaseBehavior::ToolsParentId);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->gameObject().name, content::kFactoryToolsParentName);

  // The form press closing while it opens jumps open, then closes in 0.2 s.
  auto* press = engine::Instantiate(*engine::Templates::Find("Games/Factory/Tools/PusherForm"), parent)
                    ->GetComponent<factory::FactoryPusherForm>();
  press->Show();
  Advance(0.3);
  press->Hide();
  Advance(0.2);
  // Show closes the press and Hide opens it. This call comes 0.2 s into the opening, so the
  // pushers are still on their way and must first jump to their open places at -33 and 33.
  press->Show();
  EXPECT_FLOAT_EQ(press->LeftPusher()->transform().localPosition().x, -33.0f);
  EXPECT_FLOAT_EQ(press->RightPusher()->transform().localPosition().x, 33.0f);
  Advance(0.25);
  // The closed places are not mirror images, so each side is compared with its own value.
  EXPECT_FLOAT_EQ(press->LeftPusher()->transform().localPosition().x, -7.89f);
  EXPECT_FLOAT_EQ(press->RightPusher()->transform().localPosition().x, 8.9f);

  // The furnace's speed-up control runs the action the phase stored.
  auto* furnace = engine::Instantiate(*engine::Templates::Find("Games/Factory/Tools/Furnace"), parent)
                      ->GetComponent<factory::FactoryFurnace>();
  Step();
  int clicks = 0;
  // Clicked before any action is stored: this must do nothing, and the final count of 1 for two
  // clicks confirms it.
  furnace->SpeedUpButton()->GetComponent<kit::UIItem>()->SimulateClick();
  furnace->SetClickAction([&clicks] { ++clicks; });
  furnace->SpeedUpButton()->GetComponent<kit::UIItem>()->SimulateClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(furnace->Furnace()->name, "Furnace");
  EXPECT_TRUE(furnace->Collider());

  // The factory sign left when the run started; a hider that keeps its element stays active.
  EXPECT_FALSE(sign->activeSelf());
  auto* keep = engine::GameObject::Create("kept");
  auto* hider = keep->AddComponent<factory::FactoryGUIHider>();
  // The hider's target is its own object, so switching the target off would switch off the hider
  // as well.
  hider->_transform = keep;
  hider->_hiddenPos = {0, 9, 0};
  hider->Hide();
  Advance(0.4);
  EXPECT_TRUE(keep->activeSelf());
  EXPECT_FLOAT_EQ(keep->transform().localPosition().y, 9.0f);
}

}  // namespace
}  // namespace factory_run_tests

namespace factory_run_tests {
namespace {

TEST_F(RunSceneFixture, TheRunTracesItsPhasesAndItsScoreInEitherMode) {
  for (auto mode : {factory::GameMode::free, factory::GameMode::task}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The log outlasts a scene load, so without this the second mode would also find the first
    // one's lines.
    engine::Log::Clear();
    *factory::FactoryGameConroller::GameMode = mode;
    factory::TaskData::StepList steps{std::make_shared<factory::DoughColorStepData>(FactoryGamePhase::doughColor, 4),
                                      std::make_shared<factory::StrewStepData>(FactoryGamePhase::strew, 2)};
    factory::StaticData::Current().CurrentTaskData = std::make_shared<factory::TaskData>(std::move(steps), factory::TaskType::ads, -1);
    Load({FactoryGamePhase::doughColor, FactoryGamePhase::strew});
    // Only the doughColor result is entered, and it equals the step's 4. Strew never gets a value,
    // so one step of two matches and the result is 50.
    Controller().ComparingData().SetData(FactoryGamePhase::doughColor, 4);  // right colour, wrong strew
    PressNext();
    ASSERT_TRUE(world->AdvanceUntil([this] { return Controller().CurrentPhase() == phases[1]; }, 2));
    PressNext();
    Advance(0.5);
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Lines("factory")) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"phase doughColor", "phase strew", "run end", "result 50"}));
    // Both modes trace the result, but only task mode stores it, as a fraction: 50 becomes 0.5,
    // while free mode leaves 0.
    EXPECT_FLOAT_EQ(*factory::FactoryGameConroller::ComparedValue, mode == factory::GameMode::task ? 0.5f : 0.0f);
  }
}

}  // namespace
}  // namespace factory_run_tests

namespace factory_run_tests {
namespace {

TEST_F(RunSceneFixture, ADecorShowOfOnePiecePopsItAgainEachCycle) {
  Load({});
  auto* go = engine::GameObject::Create("show");
  auto* parent = engine::GameObject::Create("parent", &go->transform());
  auto* piece = engine::GameObject::Create("piece", &parent->transform());
  auto* show = go->AddComponent<factory::DecorShow>();
  // With a single piece, the one popping out is also the next to pop in. The scale is animated on
  // the parent, so the piece itself can stay active throughout.
  show->_decors = {piece};
  show->_parent = parent;
  Step();
  EXPECT_LT(parent->transform().localScale().x, 0.01f);  // popped out at start, then growing
  int popsIn = 0;
  bool wasSmall = true;
  // At 60 frames a second this covers 16 s. A cycle takes at most 7 s, so two full ones need 14 s
  // and fit.
  for (int frame = 0; frame < 60 * 16; ++frame) {
    Step();
    const float scale = parent->transform().localScale().x;
    if (wasSmall && scale > 0.99f) ++popsIn;
    // Two thresholds keep one growth from being counted twice: below 0.01 the parent counts as
    // small, above 0.99 as full, and between them the last state holds. A pop is counted only on
    // the change from small to full.
    wasSmall = scale < 0.01f ? true : (scale > 0.99f ? false : wasSmall);
    EXPECT_TRUE(piece->activeSelf());
  }
  EXPECT_GE(popsIn, 2) << "one cycle takes at most 1 + 2 + 3 + 1 seconds";
}

}  // namespace
}  // namespace factory_run_tests

/*
 * Plays the delivery flight in the app's own Runner scene, from the choice of deliverer through
 * the course and the landing to the end popup. LoadRunner registers the scene with optional hooks
 * that change it while it is being built, which is how a test sets a win distance or switches the
 * course off before the run begins. The tests then step the world and read the controller, flyer,
 * camera, progress bar and popups. The choices of deliverer and client live in StaticData, which
 * outlasts a scene, so a test that needs a fresh choice restarts the app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/PopupContent.h"
#include "content/RunnerScene.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/DeliveryFixture.h"
#include "delivery/GnashlingController.h"
#include "delivery/ParallaxController.h"
#include "delivery/RunnerCameraFollow.h"
#include "delivery/RunnerCharacterController.h"
#include "delivery/RunnerEndWindow.h"
#include "delivery/RunnerGameController.h"
#include "delivery/RunnerObstacle.h"
#include "delivery/RunnerObstacleController.h"
#include "delivery/RunnerPlayerController.h"
#include "delivery/RunnerProgressbar.h"
#include "delivery/ZindleName.h"
#include <cmath>
#include "engine/Prefs.h"
#include "factory/CakeboxController.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "physics/Collider.h"

namespace delivery_tests {
namespace {

using factory::StaticData;
using core::ClientsId;
using core::ZindlesId;
using Adjust = std::function<void()>;

class RunnerTest : public DeliveryFixture {
 protected:
  /// The app's Runner scene; `before` makes objects that start first, `after` changes the scene.
  void LoadRunner(Adjust after = {}, Adjust before = {}) {
    // The hooks are captured by value because the registered builder keeps them beyond this call.
    // `after` runs inside the builder, so its changes are in place when the run begins: a win
    // distance of 0 lands during the load itself.
    world->RegisterScene("Runner", [before, after](engine::SceneBuilder& b) {
      if (before) before();
      content::BuildRunnerScene(b);
      if (after) after();
    });
    Load("Runner");
  }
  // Static, so that hooks which capture nothing can call it from inside the scene build. It looks
  // the controller up anew each time and dereferences the result unchecked, so the Runner scene
  // must exist.
  static delivery::RunnerGameController& Controller() {
    return *engine::GameObject::Find(content::kRunnerControllerName)->GetComponent<delivery::RunnerGameController>();
  }
  delivery::RunnerPlayerController& Flyer() {
    return *Find(content::kRunnerFlyerName)->GetComponent<delivery::RunnerPlayerController>();
  }
  // Gives an empty string when no figure hangs under the flyer. Callers compare with rfind(...,
  // 0), which matches only at the start of the name, so a suffix on the copy does not matter.
  std::string FigureName() {
    auto* figure = Find(content::kRunnerFlyerName)->GetComponentInChildren<delivery::RunnerCharacterController>();
    return figure ? figure->gameObject().name : "";
  }
  // Returns the first active icon in list order, so a second active icon would go unnoticed here.
  std::string ShownZindleIcon() {
    for (auto& icon : Controller().progressBar->_choosenZindle)
      if (icon->gameObject().activeSelf()) return icon->gameObject().name;
    return "";
  }
  /// Keeps the flyer where the test puts it.
  void Park(float x, float y = 0) {
    // Speed, gravity and velocity are cleared before the move, or the Step below would carry the
    // flyer away from the given point. That Step lets the progress bar and the camera catch up.
    // Speed and gravity stay 0 afterwards, so a test that wants movement sets them again after
    // parking.
    Flyer().movementSpeed = 0;
    Flyer().gravity = 0;
    Flyer().currentVelocity = {};
    Flyer().transform().SetPosition({x, y, 0});
    Step();
  }
};

TEST_F(RunnerTest, TheRunsDefaultsInBothStartOrders) {
  // The scene's order: the controller starts before the bar, so its own default flies.
  LoadRunner([] { Controller()._zindleId = core::ZindlesId::Mirri; });
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Mirri);
  EXPECT_EQ(FigureName().rfind("characterMirri", 0), 0u) << FigureName();
  EXPECT_EQ(ShownZindleIcon(), "ZindleIconMirri");
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::Gnashlings) << "a flight from the city serves the villains";
  EXPECT_EQ(StaticData::Current().GnashlingId, core::GnashlingsId::red);
  EXPECT_TRUE(engine::Log::Contains("runner", "start Mirri Gnashlings"));

  // A bar that starts first fills in its own default; the controller then finds it chosen.
  Restart();
  // The first half left Mirri chosen, and a choice already made wins over either default, so the
  // second half needs a fresh app.
  StartApp();
  // Filled by the `before` hook and read by the `after` hook. Both capture it by reference, which
  // holds because the scene is built while this test body is still running.
  delivery::RunnerProgressbar* early = nullptr;
  LoadRunner(
      [&early] {
        // The scene's own bar is switched off and the controller pointed at the early one, so that
        // just one bar takes part in the choice.
        engine::GameObject::Find("GUI")->transform().Find("ProgressBar")->gameObject().SetActive(false);
        Controller().progressBar = early;
        Controller()._zindleId = core::ZindlesId::Mirri;
      },
      [&early] { early = content::MakeRunnerProgressBar(nullptr); });
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Oskett);
  EXPECT_EQ(FigureName().rfind("characterOskett", 0), 0u) << FigureName();
  EXPECT_EQ(ShownZindleIcon(), "ZindleIconOskett");
}

TEST_F(RunnerTest, ProgressIsClampedTheIconGoesTwiceAsFarAndTheCameraKeepsItsLimits) {
  LoadRunner();
  auto& bar = *Controller().progressBar;
  const float full = bar._maxProgress;
  ASSERT_GT(full, 0);
  struct Case { float x; float shown; };
  // A flyer behind the start at -5 is clamped to 0. At a quarter of the win distance the line is
  // 0.25 of its full length, and the icon's local x is 0.5 of it.
  for (Case c : {Case{-5, 0}, Case{Controller().winDistance * 0.25f, 0.25f}}) {
    Park(c.x);
    EXPECT_NEAR(Controller().Progress(), c.shown, 1e-4) << c.x;
    EXPECT_NEAR(bar._progressline->size.x, full * c.shown, 1e-3);
    EXPECT_NEAR(bar._movedIcon->transform().localPosition().x, full * c.shown * 2, 1e-3);
  }
  auto& follow = *Controller().cameraFollow;
  follow.cameraRect = {8, 6};
  struct Limit { float value; float xMax; };
  // With a camera 8 wide, 10 becomes 14, half the width more, while 3 becomes 4 and not 7. The
  // order of the cases matters: the last one leaves xMax at 4, and the right-limit check below
  // relies on it.
  for (Limit l : {Limit{10, 14}, Limit{3, 4}}) {
    follow.SetXMax(l.value);
    EXPECT_FLOAT_EQ(follow.xMax, l.xMax) << l.value;
  }
  Park(-20);
  EXPECT_FLOAT_EQ(follow.camera->transform().position().x, follow.xMin + 4) << "held at the left limit";
  Park(100);
  EXPECT_FLOAT_EQ(follow.camera->transform().position().x, 4) << "held at the right limit";
}

TEST_F(RunnerTest, TheArrivalIsHandledOnceAndTheEndPopupComesSixSecondsLater) {
  // World times at which the end popup shows. The subscription is made before the scene loads, so
  // that no early show is missed.
  std::vector<double> shown;
  auto popupShows = Popups().OnPopupShow().Subscribe([&](ui::PopupId id) {
    if (id == ui::PopupId::PopupEndRunner) shown.push_back(world->time().time);
  });
  // A win distance of 0 lands at once.
  LoadRunner([] { Controller().winDistance = 0; });
  // The landing happens during the load, so the time read here is the arrival to within a few
  // frames, which the 0.05 tolerance below covers.
  const double arrived = world->time().time;
  EXPECT_TRUE(Controller().ending);
  EXPECT_TRUE(Clients().Find(core::ClientsId::Gnashlings)->Completed());
  Advance(5.9);
  EXPECT_TRUE(shown.empty());
  Advance(0.3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(shown[0] - arrived, 6, 0.05);
  // Another full wait: an arrival handled a second time would bring a second popup by now.
  Advance(6);
  EXPECT_EQ(shown.size(), 1u);
  size_t wins = 0;
  // The comparison adds 0 or 1, and it takes the whole text, so lines that merely contain "win"
  // are not counted.
  for (const auto& l : engine::Log::Lines("runner")) wins += l.text == "win";
  EXPECT_EQ(wins, 1u);
  EXPECT_TRUE(Controller().obstacleController->WindowInstance->LightInWindow()->activeSelf());
  EXPECT_FALSE(Find(content::kRunnerButtonUpName)->activeSelf()) << "the fly-up button shrank away";
}

TEST_F(RunnerTest, TheEndPopupCountsTheDeliveryAndLeadsToTheMainMenu) {
  LoadRunner([] { Controller().winDistance = 0; });
  Advance(6.3);
  ASSERT_EQ(Popups().LastPopupId(), ui::PopupId::PopupEndRunner);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CakeCount", 0), 1);
  EXPECT_EQ(analytics->properties.back(), "1=1") << "CycleNumber is the new count";
  EXPECT_TRUE(StaticData::Current().SmallCycleCompleted);
  // The villains with no face chosen show the red one.
  engine::GameObject* figure = Find("GnashlingsFigure");
  ASSERT_NE(figure, nullptr);
  // Passing true brings in the inactive faces too. Without them the loop could not check that the
  // other faces are off.
  for (auto* face : figure->GetComponentsInChildren<delivery::GnashlingController>(true))
    EXPECT_EQ(face->gameObject().activeSelf(), face->GnashlingId() == core::GnashlingsId::red) << face->gameObject().name;
  engine::GameObject* leave = Find("LeaveButton");
  // The leave button is still growing 8.5 s after the load and stands at its full 1.3 by 9.1 s.
  Advance(2.2);
  EXPECT_LT(leave->transform().localScale().x, 1.3f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(leave->transform().localScale().x, 1.3f);
  engine::Tap(*world, *leave);
  Advance(1);
  EXPECT_EQ(Scene(), "MainMenu");
  // Read again after leaving: the way to the menu must not count the delivery a second time.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CakeCount", 0), 1);
}

TEST_F(RunnerTest, TheKeptBoxFliesUnderTheDelivererAndEndsLidlessInTheRedFacesHands) {
  // The factory's finished box, kept across the scene change.
  engine::GameObject* box = world->projectContainer().InstantiatePrefab(*engine::Templates::Find("Games/Factory/Tools/Box"), nullptr);
  // Both steps must come before LoadRunner. Without DontDestroyOnLoad the scene change would take
  // the box away, and the static controller reference is how the run finds it.
  engine::DontDestroyOnLoad(box);
  auto* controller = box->GetComponentInChildren<factory::CakeboxController>();
  ASSERT_NE(controller, nullptr);
  factory::CakeboxController::SetCakeBoxController(controller);
  LoadRunner([] { Controller().winDistance = 0; });
  auto* figure = Find(content::kRunnerFlyerName)->GetComponentInChildren<delivery::RunnerCharacterController>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(controller->transform().IsChildOf(figure->CakeboxWp()));

  Advance(6.5);
  ASSERT_EQ(Popups().LastPopupId(), ui::PopupId::PopupEndRunner);
  engine::GameObject* red = nullptr;
  for (auto* face : Find("GnashlingsFigure")->GetComponentsInChildren<delivery::GnashlingController>(true))
    if (face->GnashlingId() == core::GnashlingsId::red) red = &face->gameObject();
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(controller->transform().parent(), red->transform().Find("CakePoint"));
  EXPECT_FLOAT_EQ(controller->transform().localPosition().z, -5);
  ASSERT_NE(controller->BoxTop(), nullptr);
  EXPECT_FALSE(controller->BoxTop()->activeSelf()) << "no lid";
  EXPECT_EQ(box->layer, 10);

  // Up to here the box has survived a scene change, but in the villain's hands it belongs to the
  // popup and is destroyed with it, which empties the static reference.
  Popups().ClosePopup();
  Advance(1);
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), nullptr) << "the box goes with the popup";
}

TEST_F(RunnerTest, ShownAgainUnderAClosedPopupTheEndPopupCountsOnce) {
  // Puts the generic window under the Win popup's path, so that there is a second popup to cover
  // the end popup with.
  engine::Templates::Register("Popups/PopupWin", *engine::Templates::Find(content::kGenericWindowPopupPath));
  LoadRunner([] { Controller().winDistance = 0; });
  Advance(6.5);
  ASSERT_EQ(Popups().LastPopupId(), ui::PopupId::PopupEndRunner);
  Popups().ShowPopup(ui::PopupId::Win);
  Advance(0.6);
  ASSERT_EQ(Popups().LastPopupId(), ui::PopupId::Win) << Scene();
  Popups().ClosePopup();
  Advance(0.6);
  ASSERT_EQ(Popups().LastPopupId(), ui::PopupId::PopupEndRunner) << Scene();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CakeCount", 0), 1);
  size_t figures = 0;
  // The list can still hold destroyed objects, hence the alive() test. The prefix match also
  // catches suffixed copies, so a figure built anew on the second show would make the count 2.
  for (engine::GameObject* go : world->AllObjects()) figures += go->alive() && go->name.rfind("GnashlingsFigure", 0) == 0;
  EXPECT_EQ(figures, 1u);
}

// Flyer tests without obstacles in the way. The course is switched off inside the scene hook,
// before it could place anything.
class FlyerTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // No course: only the flyer between its limits.
    LoadRunner([] { engine::GameObject::Find("Obstacles")->SetActive(false); });
  }
  float Vy() { return Flyer().currentVelocity.y; }
};

TEST_F(FlyerTest, HoldingRisesTowardGravityAndTheLimitsStopIt) {
  // Starts low, so that the first second of rising can be measured before the upper limit at 4.3
  // resets the vertical speed.
  Park(0, -4.3f);
  Flyer().gravity = 10;
  Flyer().movementSpeed = 6;
  engine::Hold(true);
  // 50 physics steps: the vertical speed has covered about 64 % of the way.
  for (int i = 0; i < 50; ++i) world->Step(0.02);
  // Each 0.02 s step closes 2 % of the remaining gap to gravity. After 50 steps 0.98^50 = 0.364 of
  // the gap is left, so the speed is about 6.4 of 10. It nears gravity without reaching it.
  EXPECT_NEAR(Vy() / 10, 1 - std::pow(0.98, 50), 0.02);
  EXPECT_LT(Vy(), 10);
  Advance(3);
  EXPECT_FLOAT_EQ(Flyer().transform().position().y, 4.3f);
  EXPECT_EQ(Vy(), 0) << "reset at the limit";
  engine::Hold(false);
  Advance(0.5);
  EXPECT_LT(Vy(), 0) << "released, it sinks";
}

TEST_F(FlyerTest, AnOpenPopupFreezesTheFlyerAndTheBackground) {
  engine::Templates::Register("Popups/PopupWin", *engine::Templates::Find(content::kGenericWindowPopupPath));
  Advance(1);
  ASSERT_GT(Flyer().currentVelocity.x, 0);
  Popups().ShowPopup(ui::PopupId::Win);
  // The popup gets two steps to count as open before x is read, because the comparison below is
  // exact and allows no drift.
  Step(2);
  const float x = Flyer().transform().position().x;
  Advance(1);
  EXPECT_EQ(Flyer().transform().position().x, x);
  EXPECT_EQ(Flyer().parallaxController->RealSpeed(), 0);
  Popups().ClosePopup();
  // Polls for the close instead of waiting a fixed time, so that the single step after it still
  // falls at the very start of the movement. A speed kept through the freeze would show up in the
  // last check.
  ASSERT_TRUE(world->AdvanceUntil([this] { return !Popups().IsAnyPopupsOpened(); }, 1));
  world->Step(0.02);
  EXPECT_GT(Flyer().transform().position().x, x);
  EXPECT_LT(Flyer().currentVelocity.x, 0.2f) << "resumes from zero";
}

TEST_F(FlyerTest, AHitFreezesTwoSecondsAndCallsLeftFromAnEarlierFreezeEndTheNextEarly) {
  Advance(1);
  // The obstacle is made by hand and passed straight to Collide, so the test depends on neither
  // the course nor a physics contact.
  auto* snake = world->projectContainer().InstantiatePrefab(*engine::Templates::Find(content::kRunnerSnakeAPath), nullptr);
  auto& obstacle = *snake->GetComponent<delivery::RunnerObstacle>();
  Flyer().Collide(obstacle);
  EXPECT_TRUE(engine::Log::Contains("runner", "hit"));
  Advance(1.9);
  EXPECT_TRUE(Flyer().movementDisabledByCollision);
  Advance(0.2);
  EXPECT_FALSE(Flyer().movementDisabledByCollision);
  // This second hit comes 2.1 s after the first and is over by 2.2 s, although a fresh freeze
  // lasts about 2 s. A new hit does not cancel the calls still pending from the one before.
  Flyer().Collide(obstacle);
  Advance(0.1);
  EXPECT_FALSE(Flyer().movementDisabledByCollision) << "a call scheduled in the first freeze ends it";
}

TEST_F(FlyerTest, ForwardOnlyKeepsTheHeight) {
  Park(0, 1.5f);
  Flyer().movementSpeed = 6;
  Flyer().gravity = 10;
  // Gravity stays at 10 and the touch is first held, then released for a second each, so both the
  // rise and the sinking would show if the mode let them through.
  Flyer().SetOnlyForward();
  engine::Hold(true);
  Advance(1);
  engine::Hold(false);
  Advance(1);
  EXPECT_FLOAT_EQ(Flyer().transform().position().y, 1.5f);
  EXPECT_GT(Flyer().transform().position().x, 0);
}

TEST_F(FlyerTest, TheLandingPassesAboveBothEndsAndEndsTenUnitsRightOfThePivot) {
  Park(0, -1);
  engine::GameObject* pivot = engine::GameObject::Create("Pivot");
  pivot->transform().SetPosition({8, 1, 0});
  int calls = 0;
  // The flight starts at height -1 and the pivot is at height 1, so the arc must peak at 1 + 2 = 3
  // and end at x = 8 + 10 = 18.
  Flyer().MoveToWindow(pivot->transform(), [&] { ++calls; });
  float highest = -100;
  // The height is sampled on every step because the peak is passed in mid-flight. Running on after
  // the landing also shows that the callback does not come twice.
  for (int i = 0; i < 60 * 6; ++i) {
    Step();
    highest = std::max(highest, Flyer().transform().position().y);
  }
  EXPECT_NEAR(highest, 3, 0.2) << "2 above the higher end";
  EXPECT_NEAR(Flyer().transform().position().x, 18, 1e-3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Flyer().win);
}

TEST_F(RunnerTest, TheCourseFillsItsPoolsFirstAndPlacesObstaclesEverySpacing) {
  LoadRunner([] {
    auto& course = *Controller().obstacleController;
    // Obstacles start at 8, stand 6 apart and must stay short of 100 - 10 = 90. That gives 8, 14
    // and so on up to 86, 14 in all, since the next at 92 would lie in the cooldown zone.
    course.distanceBetweenObstacles = 6;
    course.firstObstacleGenerationDistance = 8;
    course.cooldownZone = 10;
    Controller().winDistance = 100;
  });
  auto& course = *Controller().obstacleController;
  std::vector<float> xs;
  for (auto& o : course.spawnedObstacles) xs.push_back(o->transform().position().x);
  std::vector<float> expected;
  for (float x = 8; x < 90; x += 6) expected.push_back(x);
  // Exact comparison works here because small whole numbers have no rounding error as floats.
  EXPECT_EQ(xs, expected);
  ASSERT_EQ(course.Pools().size(), 2u);
  size_t copies = 0;
  for (engine::GameObject* go : world->AllObjects()) copies += go->alive() && go->name.rfind("Snake", 0) == 0 && go->GetComponent<delivery::RunnerObstacle>();
  EXPECT_GE(copies, 20u) << "ten copies of each template before placing";
  EXPECT_NEAR(course.WindowInstance->transform().position().x, 100 + Controller().cameraFollow->RectX() / 2, 1e-3);
  for (auto& o : course.spawnedObstacles) {
    const float y = o->transform().position().y;
    // A hanging obstacle is turned by 180 degrees and has its own, narrower height range. The 1e-4
    // on both ranges allows for float rounding.
    const bool hanging = o->transform().localEulerAngles().z == 180;
    if (hanging) EXPECT_TRUE(y >= 0.2f - 1e-4 && y <= 1 + 1e-4) << y;
    else EXPECT_TRUE(y >= -1 - 1e-4 && y <= 2 + 1e-4) << y;
  }
}

TEST_F(RunnerTest, AShortCourseHasNoObstaclesButItsWindow) {
  LoadRunner([] {
    // Obstacles would have to stand before 15 - 10 = 5, and the first one's place is already past
    // that. The window is placed all the same.
    Controller().winDistance = 15;
    Controller().obstacleController->cooldownZone = 10;
  });
  EXPECT_TRUE(Controller().obstacleController->spawnedObstacles.empty());
  EXPECT_TRUE(Controller().obstacleController->WindowInstance);
}

TEST_F(RunnerTest, ANoRowDelivererFallsBackAndTheBackgroundEasesWithinItsRates) {
  // 42 matches no deliverer. It is set before the load so that the run takes it as a choice
  // already made, and has to fall back while looking up its row.
  StaticData::Current().ChoosenZindle = static_cast<core::ZindlesId>(42);
  LoadRunner();
  EXPECT_EQ(FigureName().rfind("characterOskett", 0), 0u);
  EXPECT_TRUE(engine::Log::Contains("log", "no deliverer row"));

  auto& parallax = *Flyer().parallaxController;
  parallax.SetEnabled(true);
  Flyer().SetEnabled(false);  // the flyer sets the speed directly each step
  parallax.SetRealSpeed(0);
  parallax.SetSpeed(10);
  // Two steps of 0.1 s at 5 a second reach 1, far below the target of 10. The 0.06 s step then
  // takes off 0.6 and leaves 0.4, still above 0. Neither target is reached, so the checks see the
  // rates and not the end values.
  world->Step(0.1);
  world->Step(0.1);
  EXPECT_NEAR(parallax.RealSpeed(), 5 * 0.2f, 0.01f) << "rises by 5 a second";
  parallax.SetSpeed(0);
  world->Step(0.06);
  EXPECT_NEAR(parallax.RealSpeed(), 1 - 10 * 0.06f, 0.01f) << "falls by 10 a second";
}

}  // namespace
}  // namespace delivery_tests

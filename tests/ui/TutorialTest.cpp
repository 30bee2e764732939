/*
 * Tests the tutorial hints in a real scene, from the idle timer to the motion of the hand, trail,
 * phantom and shadow. Open loads a scene whose objects come from Hinted, each pairing a target
 * with a hint, and then fetches the controller that picks the hint to show. The tests let game
 * time pass, act on a target through PlayerActs and read the tutors' state. Expected times count
 * from the moment a hint appeared, not from scene start, so most of the timed tests first advance
 * until it is showing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/PopupContent.h"
#include "content/TutorialContent.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "physics/Collider.h"
#include "support/WorldFixture.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/DragAndDropObject.h"
#include "ui/DragAndDropTutor.h"
#include "ui/ITutorialObject.h"
#include "ui/PopupManager.h"
#include "ui/Shadow.h"
#include "ui/SoundManager.h"
#include "ui/SwypeTutor.h"
#include "ui/SwypeTutorialObject.h"
#include "ui/TapTutor.h"
#include "ui/TapTutorialObject.h"
#include "ui/TutorialController.h"
#include "ui/TutorialInstaller.h"
#include "ui/VoiceManager.h"
#include "ui/VoiceTutorialObject.h"

namespace {

// Global because the container creates the HeardVoices object and the tests hold no pointer to it.
// SetUp clears it, so entries do not carry over between tests.
std::vector<std::string> g_voices;

// Writes down the voices asked for, with the game time, and plays nothing.
class HeardVoices : public ui::SoundManager {
 public:
  // The empty override keeps the base class's own start-up from running.
  void Awake() override {}
  ui::SoundItemPoolObject* PlayVoice(const std::string& key, const std::string&, Callback, Callback) override {
    // Five characters of the time are kept, so 11.616 is stored as 11.61. The loss stays under
    // 0.01 s, within the 0.02 s the voice test allows.
    g_voices.push_back(key + "@" + std::to_string(engine::Time::time()).substr(0, 5));
    // Callers get no playing sound, and neither callback is ever run.
    return nullptr;
  }
};

// A scene object the player is meant to act on.
class PointedTarget : public engine::Behaviour, public ui::ITutorialObject {
 public:
  bool available = true;
  engine::Sink<> OnTutorAction() override { return engine::Sink<>(action); }
  bool IsAvailable() const override { return available; }
  engine::Transform* TutorialTarget() const override { return &transform(); }
  // Stands for the right action by the player: it raises the event that the hint on the same
  // object listens to.
  void PlayerActs() { action.Raise(); }

 private:
  engine::Event<> action;
};

class TutorialTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_voices.clear();
    auto& settings = engine::Settings::Get();
    savedRoots = settings.resourceRoots;
    const auto res = dataDir / "res";
    std::filesystem::create_directories(res / "Configs");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(res / "Configs" / "PopupsConfig.json")
        << R"([{ "PopupId": "Settings", "ResourcesPath": "Popups/Generic/WindowPopup" }])";
    // The roots and the registered content must be ready before the container is built, because
    // the popup manager is bound as NonLazy and is created from that content without waiting for a
    // first use.
    settings.resourceRoots = {res};
    content::RegisterPopupContent();
    content::RegisterTutorialContent();
    world->BuildProjectContainer([](di::Container& c) {
      c.Bind<core::LevelChanger>().AsSingle();
      // Voice requests that reach the sound manager end up in g_voices instead of being played.
      c.Bind<ui::SoundManager>().To<HeardVoices>().AsSingle();
      c.BindInterfacesAndSelfTo<ui::VoiceManager>().AsSingle();
      c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
    });
  }
  void TearDown() override {
    // The roots are global and point into this test's data directory, so the saved ones are put
    // back.
    engine::Settings::Get().resourceRoots = savedRoots;
    WorldFixture::TearDown();
  }

  // A hinted object at `at` with its target and tutorial object of type T.
  template <class T>
  T* Hinted(const std::string& name, engine::Vector3 at, float delay) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    // The target is added before the hint, so the hint can find it on its own object. The list
    // follows creation order: targets[0] belongs to the first Hinted call in a test.
    targets.push_back(go->AddComponent<PointedTarget>());
    auto* hint = go->AddComponent<T>();
    hint->_showDelayTime = delay;
    return hint;
  }

  // The build function runs while the scene loads, so its objects meet the scene's own bindings.
  // The tests may capture their locals by reference in it, since loading happens inside this call.
  void Open(const std::function<void()>& build) {
    world->RegisterScene("Menu", [build](engine::SceneBuilder& b) {
      b.AddInstaller(ui::CommonPopupInstaller::Install);
      ui::TutorialInstaller installer;
      installer._tutorialController = engine::Templates::Find(content::kTutorialControllerPath);
      // The installer is captured by copy, so the binding step does not depend on the local
      // variable.
      b.AddInstaller([installer](di::Container& c) { installer.InstallBindings(c); });
      build();
    });
    world->LoadScene("Menu");
    Step();
    controller = world->activeScene()->container()->TryResolve<ui::TutorialController>();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(controller, nullptr);
    popups = &world->projectContainer().Resolve<ui::PopupManager>();
  }

  ui::AbstractTutorialObject* Current() const { return controller->CurrentTutorialObject(); }
  static float Alpha(const ui::AbstractTutor<ui::TapTutorialObjectSettings>& tutor) { return tutor.HandAlpha(); }

  ui::TutorialController* controller = nullptr;
  ui::PopupManager* popups = nullptr;
  std::vector<PointedTarget*> targets;
  std::vector<std::filesystem::path> savedRoots;
};

TEST_F(TutorialTest, PopupsFreezeTheTimersButAHintThatShowsStaysAndAReadyOneStillShows) {
  ui::TapTutorialObject* slow = nullptr;
  ui::VoiceTutorialObject* quick = nullptr;
  Open([&] {
    slow = Hinted<ui::TapTutorialObject>("Mixer", {0, 1, 0}, 7);
    quick = Hinted<ui::VoiceTutorialObject>("Bowl", {0, 2, 0}, 3);
  });
  // Past the 3 s delay of the voice hint but well short of the 7 s of the tap hint.
  Advance(3.2);
  EXPECT_EQ(Current(), quick) << "the only ready object, though registered second";
  EXPECT_TRUE(quick->IsShowed());

  popups->ShowPopup(ui::PopupId::Settings);
  const float frozen = slow->Timer();
  Advance(10);
  EXPECT_FLOAT_EQ(slow->Timer(), frozen) << "timers stand still under a popup";
  EXPECT_TRUE(quick->IsShowed()) << "the hint stays on screen";

  popups->ClosePopup();
  // Gives the popup time to close. The 5 s that follow are enough on their own: about 3.2 s were
  // counted before the popup, and 3.2 + 5 is above 7.
  Advance(2);
  ASSERT_FALSE(popups->IsAnyPopupsOpened());
  Advance(5);
  EXPECT_GT(slow->Timer(), 7.0f);
  EXPECT_EQ(Current(), quick) << "a shown hint stays until hidden";

  // Under a popup, switching hints off and on again shows the object that is ready.
  popups->ShowPopup(ui::PopupId::Settings);
  // Hiding takes effect in the call itself, while showing waits for a frame. Both objects are past
  // their delay by now, so the one registered first, slow, wins once hints are back on.
  controller->SetTutorialEnabled(false);
  EXPECT_FALSE(quick->IsShowed());
  EXPECT_EQ(Current(), nullptr);
  Step();
  EXPECT_EQ(Current(), nullptr) << "nothing shows while switched off";
  controller->SetTutorialEnabled(true);
  Step();
  EXPECT_EQ(Current(), slow) << "timers were not reset: the first ready object shows at once";
}

TEST_F(TutorialTest, TheFirstRegisteredReadyObjectShowsAndAnyRightActionResetsEveryTimer) {
  ui::TapTutorialObject *first = nullptr, *second = nullptr;
  Open([&] {
    first = Hinted<ui::TapTutorialObject>("Flask", {-2, 1, 0}, 1);
    second = Hinted<ui::TapTutorialObject>("Jar", {2, 1, 0}, 1);
  });
  int rightActions = 0;
  auto link = controller->OnRightAction.Subscribe([&] { ++rightActions; });
  // Both delays of 1 s have run out, so the order of registration alone decides.
  Advance(1.2);
  EXPECT_EQ(Current(), first);
  EXPECT_FALSE(second->IsShowed());

  targets[1]->PlayerActs();  // the action on the other object hides this hint too
  EXPECT_EQ(rightActions, 1);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(first->Timer(), 0);
  EXPECT_EQ(second->Timer(), 0);
  // The reset timers need their full second again: 0.5 s is too little, and the further 0.7 s
  // makes 1.2 s.
  Advance(0.5);
  EXPECT_EQ(Current(), nullptr);
  Advance(0.7);
  EXPECT_EQ(Current(), first);

  // Re-enabling an object registers it again at the end of the list.
  first->SetEnabled(false);
  first->SetEnabled(true);
  // Brings both timers back to zero so that they run out together. The list is now second, first,
  // and second is shown.
  targets[0]->PlayerActs();
  Advance(1.2);
  EXPECT_EQ(Current(), second);

  targets[1]->available = false;
  // The action still resets the timers although the target is unavailable. After that second stays
  // at 0 and is passed over, so first shows despite being later in the list.
  targets[1]->PlayerActs();
  Advance(3);
  EXPECT_EQ(second->Timer(), 0) << "an unavailable target keeps its timer still";
  EXPECT_EQ(Current(), first);
}

TEST_F(TutorialTest, TheHintSpeaksAfterATenthOfASecondThenEveryTenSecondsNeverTheSameTwiceInARow) {
  ui::VoiceTutorialObject* voice = nullptr;
  Open([&] {
    voice = Hinted<ui::VoiceTutorialObject>("Guide", {0, 0, 0}, 1.5f);
    voice->_voiceSettings._voices = {"v_tip1", "v_tip2", "v_tip3"};
  });
  Advance(1.2);
  ASSERT_FALSE(voice->IsShowed());
  // Stops in the frame where the hint appears, which gives the exact start for the voice times.
  world->AdvanceUntil([&] { return voice->IsShowed(); }, 1);
  const double shownAt = engine::Time::time();
  // Voices fall at 0.1, 10.1 and so on up to 60.1 s, which makes seven; the extra 0.2 s lets the
  // last one in.
  Advance(60.2);
  ASSERT_EQ(g_voices.size(), 7u);
  for (size_t i = 0; i < g_voices.size(); ++i) {
    double at = std::stod(g_voices[i].substr(g_voices[i].find('@') + 1));
    EXPECT_NEAR(at, shownAt + 0.1 + 10.0 * static_cast<double>(i), 0.02);
    if (i > 0) {
      // The first six characters are the key without its time, such as v_tip1. Only neighbours are
      // compared, so a voice may return later.
      EXPECT_NE(g_voices[i].substr(0, 6), g_voices[i - 1].substr(0, 6));
    }
  }
  targets[0]->PlayerActs();
  // Shorter than the 1.5 s delay, so the hint cannot have come back and spoken again.
  Advance(0.9);
  EXPECT_EQ(g_voices.size(), 7u) << "a hidden hint is silent";
}

TEST_F(TutorialTest, ATapHintFadesInPressesTwiceFadesOutAndRestsAtTheTargetWithTheShadow) {
  ui::TapTutorialObject* tap = nullptr;
  engine::GameObject* icon = nullptr;
  Open([&] {
    tap = Hinted<ui::TapTutorialObject>("Play", {3, 0, 0}, 1);
    // The tutor should stand at the target plus the offset in x and y, 3 + 0.5 and 0 - 0.5. The 7
    // is there to show that z is not taken over.
    tap->_offset = {0.5f, -0.5f, 7};
    tap->_withShadow = true;
    // A child of the hinted object, used to check that the layer change reaches children and is
    // undone afterwards.
    icon = engine::GameObject::Create("Icon", &tap->transform());
  });
  world->AdvanceUntil([&] { return tap->IsShowed(); }, 2);
  const double shownAt = engine::Time::time();
  ui::TapTutor& tutor = *controller->TapTutor();
  ui::Shadow& shadow = *controller->Shadow();
  engine::Transform& visual = tutor._visualRoot->transform();
  EXPECT_EQ(tutor.transform().position().x, 3.5f);
  EXPECT_EQ(tutor.transform().position().y, -0.5f);
  EXPECT_EQ(tutor.transform().position().z, 0) << "the tutor keeps its own z";
  EXPECT_EQ(visual.localEulerAngles().z, 180) << "y 0 counts as below";
  EXPECT_EQ(icon->layer, engine::LayerMask::kTutorial);

  // One run, frame by frame: when the hand is fully in, each press, fully out, and back again.
  std::vector<double> fullIn, presses, fullOut, again;
  float lastAlpha = Alpha(tutor), lastScale = visual.localScale().x;
  bool falling = false;
  // Compares each frame with the one before. A press is counted where the scale turns from falling
  // to rising, its lowest point. The hand's first fade-in also starts from 0, so a return counts
  // only after 1 s. The limit of 4.6 s leaves just enough room for the second run to begin.
  while (engine::Time::time() - shownAt < 4.6) {
    Step();
    const double t = engine::Time::time() - shownAt;
    const float a = Alpha(tutor), sc = visual.localScale().x;
    if (a == 1 && lastAlpha < 1) fullIn.push_back(t);
    if (a == 0 && lastAlpha > 0) fullOut.push_back(t);
    if (a > 0 && lastAlpha == 0 && t > 1) again.push_back(t);
    if (sc < lastScale) falling = true;
    if (sc > lastScale && falling) {
      presses.push_back(t);
      falling = false;
    }
    lastAlpha = a;
    lastScale = sc;
  }
  ASSERT_EQ(fullIn.size(), 1u);
  EXPECT_NEAR(fullIn[0], 0.4, 0.03);
  ASSERT_EQ(presses.size(), 2u) << "0.9 and back, twice";
  // The times add up from 0.4 s steps: fade in to 0.4, down by 0.8, back by 1.2, down by 1.6, back
  // by 2.0, fade out by 2.4. A rest of 2 s then gives 4.4.
  EXPECT_NEAR(presses[0], 0.8, 0.03);
  EXPECT_NEAR(presses[1], 1.6, 0.03);
  ASSERT_EQ(fullOut.size(), 1u);
  EXPECT_NEAR(fullOut[0], 2.4, 0.03);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NEAR(again[0], 4.4, 0.03) << "after the 2 s rest";
  // The shadow does not follow the hand: it is at full strength here, after the hand has faded out
  // and begun to return.
  EXPECT_NEAR(shadow._sprite->alpha(), 0.6f, 1e-5);
  EXPECT_TRUE(shadow._collider->enabled());

  targets[0]->PlayerActs();
  // Enough for the hand and the shadow to fade out, yet shorter than the 1 s delay, so the hint
  // cannot be showing again.
  Advance(0.45);
  EXPECT_FLOAT_EQ(Alpha(tutor), 0);
  EXPECT_FLOAT_EQ(shadow._sprite->alpha(), 0);
  EXPECT_FALSE(shadow._collider->enabled());
  EXPECT_EQ(icon->layer, engine::LayerMask::kDefault);
}

TEST_F(TutorialTest, AHandAboveTheMiddleIsUprightAndAManualAngleWinsWhenAutomaticIsOff) {
  ui::TapTutorialObject *above = nullptr, *manual = nullptr;
  Open([&] {
    // Barely above the middle, to pin the boundary: here the hand is upright, while the previous
    // test has it turned at y 0.
    above = Hinted<ui::TapTutorialObject>("Up", {0, 0.01f, 0}, 1);
    // The delay of 50 s keeps this object out of the way until the test lowers it.
    manual = Hinted<ui::TapTutorialObject>("Turned", {0, -4, 0}, 50);
    manual->_rotationSettings._autoRotation = false;
    manual->_rotationSettings._manualRotationZ = 45;
  });
  Advance(1.2);
  EXPECT_EQ(controller->TapTutor()->_visualRoot->transform().localEulerAngles().z, 0);
  above->SetEnabled(false);
  controller->SetTutorialEnabled(false);
  controller->SetTutorialEnabled(true);
  // Its timer has already passed 1 s and the switch did not reset it, so the lowered delay makes
  // it ready in the very next frame.
  manual->_showDelayTime = 0.5f;
  Step();
  ASSERT_EQ(Current(), manual);
  EXPECT_EQ(controller->TapTutor()->_visualRoot->transform().localEulerAngles().z, 45);
}

TEST_F(TutorialTest, ATrailOnlySwipeShowsTheTrailAlongThePathAndNeverTheHand) {
  ui::SwypeTutorialObject* swipe = nullptr;
  Open([&] {
    swipe = Hinted<ui::SwypeTutorialObject>("Dough", {-2, 1, 0}, 1);
    swipe->_type = ui::SwypeTutorialType::Trail;
    // With the target at x -2 as the start, the trail runs through 0 and ends at 2.
    for (float x : {0.0f, 2.0f}) {
      auto* p = engine::GameObject::Create("Point");
      p->transform().SetLocalPosition({x, 1, 0});
      swipe->_path.emplace_back(p);
    }
  });
  world->AdvanceUntil([&] { return swipe->IsShowed(); }, 2);
  ui::SwypeTutor& tutor = *controller->SwypeTutor();
  engine::TrailRenderer& trail = *tutor._trail;
  EXPECT_NEAR(tutor.transform().position().x, -2, 0.1f) << "from the target";
  float highest = 0;
  // Keeps the highest alpha of the whole stretch, so even a hand that flashed up for a single
  // frame would be noticed.
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, tutor.HandAlpha());
  }
  EXPECT_EQ(highest, 0) << "the hand never shows";
  EXPECT_TRUE(trail.gameObject().activeSelf());
  EXPECT_NEAR(tutor.transform().position().x, 2, 1e-3) << "the path takes 0.8 s";
  EXPECT_GT(trail.positions().size(), 5u);

  targets[0]->PlayerActs();
  // One frame is enough: the trail is switched off at once instead of fading.
  Step();
  EXPECT_FALSE(trail.gameObject().activeSelf());
}

TEST_F(TutorialTest, APhantomOnlyDragCarriesTheHalfTransparentCopyToTheTargetWithoutAHand) {
  ui::DragAndDropObject* drag = nullptr;
  engine::GameObject* bowl = nullptr;
  // The factory builds the phantom under the parent it is given. The hint keeps only a pointer to
  // this template, so it is declared outside the build function and lives as long as the test.
  engine::Template phantomTemplate{"Strawberry", [](engine::Transform* parent) {
                                     auto* go = engine::GameObject::Create("Strawberry", parent);
                                     go->AddComponent<engine::SpriteRenderer>()->sprite = "strawberry";
                                     return go;
                                   }};
  Open([&] {
    drag = Hinted<ui::DragAndDropObject>("Berry", {0, 5, 0}, 1);
    drag->_type = ui::DragAndDropTutorialType::Phantom;
    drag->_phantomPrefab = &phantomTemplate;
    bowl = engine::GameObject::Create("Start");
    bowl->transform().SetLocalPosition({-4, 2, 0});
    // The drag starts from this object, at x -4.
    drag->_phantomWp = bowl;
    // Moves the object from where Hinted put it, so the drag covers 8 units, from -4 to 4.
    drag->transform().SetLocalPosition({4, 2, 0});  // the target is the hinted object itself
  });
  world->AdvanceUntil([&] { return drag->IsShowed(); }, 2);
  ui::DragAndDropTutor& tutor = *controller->DragAndDropTutor();
  auto* phantom = tutor._phantomsParent->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(phantom->gameObject().layer, engine::LayerMask::kTutorial);
  const double shownAt = engine::Time::time();
  EXPECT_FLOAT_EQ(phantom->alpha(), 0.5f) << "at once: no hand to fade in first";
  EXPECT_LT(tutor.transform().position().x, -3.5f);
  Advance(0.4);
  // Eight units in 0.8 s are 10 per second, hence 10 times the elapsed time minus 4; after 0.4 s
  // the copy is near 0.
  EXPECT_NEAR(tutor.transform().position().x, 10 * (engine::Time::time() - shownAt) - 4, 0.2f) << "linear";
  // About 0.85 s in total, just past the 0.8 s of movement, so the position must be exactly the
  // end point.
  Advance(0.45);
  EXPECT_EQ(tutor.transform().position().x, 4);
  // At about 1 s the phantom has faded out, while the tutor is still resting at the target.
  Advance(0.15);
  EXPECT_FLOAT_EQ(phantom->alpha(), 0);
  EXPECT_EQ(tutor.HandAlpha(), 0) << "no hand";
  // A jump back to the start side marks the next run. It comes at 0.8 + 2 s, so the rest counts
  // from arrival and includes the fade of the phantom.
  world->AdvanceUntil([&] { return tutor.transform().position().x < 0; }, 3);
  EXPECT_NEAR(engine::Time::time() - shownAt, 2.8, 0.05) << "the next run starts after the 2 s rest";
}

}  // namespace

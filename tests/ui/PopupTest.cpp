/*
 * Runs the popup manager against a table and templates made for the tests, and checks the stack,
 * the order of events, input blocking, the popup camera and the screens' animations. SetUp writes
 * a JSON table from popup ids to template paths, registers the templates, builds the project
 * container and loads a scene whose installer lets popups open. Tests then call ShowPopup,
 * ClosePopup or HidePopup and advance the clock. Callbacks and manager events land in one shared
 * log, where an event entry also names the popup on top at that moment, so a single comparison
 * covers both order and stack state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/PopupContent.h"
#include "core/DeviceInfo.h"
#include "core/InputBlockManager.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/KitUniversalSprite.h"
#include "ui/PopupCamera.h"
#include "ui/PopupManager.h"
#include "ui/PopupScreenFullscreen.h"
#include "ui/PopupScreenWindow.h"
#include "ui/PopupScreenWindowWithCloseConfirmation.h"
#include "ui/PopupsConfigLoader.h"

using ui::PopupId;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kNoScreenPath = "Popups/Test/NoScreen";
constexpr const char* kConfirmPath = "Popups/Test/ConfirmWindow";
constexpr const char* kRefusePath = "Popups/Test/RefuseWindow";
constexpr const char* kTunedFullscreenPath = "Popups/Test/TunedFullscreen";
constexpr const char* kTunedWindowPath = "Popups/Test/TunedWindow";
constexpr const char* kGreetingPath = "Popups/Test/GreetingWindow";

constexpr const char* kAskingPath = "Popups/Test/AskingWindow";

// A window whose question stays open until the test answers it.
class AskingWindow : public ui::PopupScreenWindowWithCloseConfirmation {
 public:
  // Keeps both answers instead of calling one, so the close stays pending until a test calls yes
  // or no. A later question replaces the stored pair.
  void AskToClosePopup(Action onSuccess, Action onFailed) override {
    yes = std::move(onSuccess);
    no = std::move(onFailed);
  }
  Action yes, no;
};

// Extra data handed to ShowPopup, which the opened window can resolve from its container.
struct Greeting {
  std::string text;
};

// A window that keeps the greeting it was opened with.
class GreetingWindow : public ui::PopupScreenWindow {
 public:
  void Inject(di::Container& c) override {
    PopupScreenWindow::Inject(c);
    // TryResolve gives null when the window was opened without a greeting, and the text then stays
    // empty.
    if (Greeting* g = c.TryResolve<Greeting>()) greeting = g->text;
  }
  std::string greeting;
};

// A window whose question is answered "no".
class RefusingWindow : public ui::PopupScreenWindowWithCloseConfirmation {
 public:
  // Answers inside the call itself, so the refusal arrives before any frame passes.
  void AskToClosePopup(Action, Action onFailed) override { onFailed(); }
};

// Builds a root with the screen component and a child as its window. An instance such as
// WindowWith<RefusingWindow> has the signature of a template's build function and can be
// registered directly. Just _window is set, so these popups have no close button assigned.
template <class Screen>
engine::GameObject* WindowWith(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Confirm", parent);
  auto* window = engine::GameObject::Create("Window", &root->transform());
  root->AddComponent<Screen>()->_window = window;
  return root;
}

// Builds a registered template and adjusts it before its hooks run.
template <class F>
engine::Template Tuned(const char* basePath, F tune) {
  // The base template is looked up when the popup is built, not when this one is registered, so it
  // has to be registered by then. The path is captured as a bare pointer and must outlive the
  // template; the callers pass constants.
  return engine::Template{"Tuned", [basePath, tune](engine::Transform* parent) {
                            engine::GameObject* go = engine::Templates::Find(basePath)->build(parent);
                            tune(*go);
                            return go;
                          }};
}

class PopupTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    auto& settings = engine::Settings::Get();
    // The settings object is shared by the whole process, so TearDown puts these three values back
    // for the tests that follow.
    savedRoots = settings.resourceRoots;
    savedWidth = settings.screenWidth;
    savedHeight = settings.screenHeight;
    settings.screenWidth = 1000;
    settings.screenHeight = 1000;
    const auto res = dataDir / "res";
    std::filesystem::create_directories(res / "Configs");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it. Some rows are there to fail or clash: Win appears twice with
    // different templates, PopupRate leads to a template without a screen, and PopupPush to a path
    // that gets no template here.
    std::ofstream(res / "Configs" / "PopupsConfig.json") << R"([
      { "PopupId": "Settings", "ResourcesPath": "Popups/Generic/WindowPopup" },
      { "PopupId": "PeopleTablet", "ResourcesPath": "Popups/Generic/FullscreenPopup" },
      { "PopupId": "ZindlesTablet", "ResourcesPath": "Popups/Generic/WindowPopup" },
      { "PopupId": "Win", "ResourcesPath": "Popups/Generic/WindowPopup" },
      { "PopupId": "Win", "ResourcesPath": "Popups/Generic/FullscreenPopup" },
      { "PopupId": "PopupRate", "ResourcesPath": "Popups/Test/NoScreen" },
      { "PopupId": "PopupPush", "ResourcesPath": "Popups/Test/Missing" },
      { "PopupId": "PopupUnlockContent", "ResourcesPath": "Popups/Test/ConfirmWindow" },
      { "PopupId": "PopupEndGame", "ResourcesPath": "Popups/Test/RefuseWindow" },
      { "PopupId": "PopupEndRunner", "ResourcesPath": "Popups/Test/TunedFullscreen" },
      { "PopupId": "PopupSetting", "ResourcesPath": "Popups/Test/TunedWindow" },
      { "PopupId": "Languages", "ResourcesPath": "Popups/Test/GreetingWindow" },
      { "PopupId": "PopupParentControlAge", "ResourcesPath": "Popups/Test/AskingWindow" }
    ])";
    settings.resourceRoots = {res};

    // Registers the shipped templates first; the two tuned ones below are built on top of them.
    content::RegisterPopupContent();
    engine::Templates::Register(kNoScreenPath, engine::Template{"NoScreen", [](engine::Transform* p) {
                                                                  return engine::GameObject::Create("NoScreen", p);
                                                                }});
    engine::Templates::Register(kConfirmPath,
                                engine::Template{"Confirm", WindowWith<ui::PopupScreenWindowWithCloseConfirmation>});
    engine::Templates::Register(kRefusePath, engine::Template{"Refuse", WindowWith<RefusingWindow>});
    engine::Templates::Register(kGreetingPath, engine::Template{"Greeting", WindowWith<GreetingWindow>});
    engine::Templates::Register(kAskingPath, engine::Template{"Asking", WindowWith<AskingWindow>});
    // Background authored at half alpha; camera fits that differ by aspect class.
    engine::Templates::Register(
        kTunedFullscreenPath, Tuned(content::kGenericFullscreenPopupPath, [](engine::GameObject& go) {
          auto* screen = go.GetComponent<ui::PopupScreenFullscreen>();
          screen->_mainBG[0]->Color({0.2f, 0.6f, 0.9f, 0.5f});
          // The two fits differ on purpose, so that the aspect test can tell which of them was
          // applied.
          screen->_settings._cameraFit = ui::PopupCameraFit::FitWidth;
          screen->_settings._cameraFit2x1 = ui::PopupCameraFit::FitVisible;
        }));
    engine::Templates::Register(kTunedWindowPath,
                                Tuned(content::kGenericWindowPopupPath, [](engine::GameObject& go) {
                                  go.GetComponent<ui::PopupScreenWindow>()->_closeButtonShowTime = 0;
                                }));

    world->BuildProjectContainer([](di::Container& c) {
      c.Bind<core::LevelChanger>().AsSingle();
      // NonLazy creates the manager together with the container, without waiting for somebody to
      // resolve it. Living in the project container, it outlasts scene changes.
      c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
    });
    for (const char* name : {"Menu", "Other"})
      world->RegisterScene(name, [this](engine::SceneBuilder& b) {
        // Without this installer in the scene the manager opens nothing, as the test with the bare
        // scene shows.
        b.AddInstaller(ui::CommonPopupInstaller::Install);
        auto* camObject = engine::GameObject::Create("SceneCamera");
        camObject->transform().SetLocalPosition({0, 0, -10});
        camObject->AddComponent<engine::Camera>()->cullingMask = 1u;  // the default layer only
        // The pointer, the click count and the subscription are replaced on each load, so they
        // belong to the scene loaded last.
        sceneButton = engine::GameObject::Create("PlayButton");
        sceneButton->AddComponent<engine::BoxCollider>();
        auto* item = sceneButton->AddComponent<kit::UIItem>();
        sceneClicks = 0;
        clickSub = item->OnClick().Subscribe([this] { ++sceneClicks; });
      });
    world->LoadScene("Menu");
    Step();
    manager = &world->projectContainer().Resolve<ui::PopupManager>();
    cam = manager->PopupCamera();
    // Subscribed after the first scene is up, so the log begins with what the test does.
    events += manager->OnPopupShow().Subscribe([this](PopupId id) { Note("show", id); });
    events += manager->OnPopupHide().Subscribe([this](PopupId id) { Note("hide", id); });
    events += manager->OnPopupClose().Subscribe([this](PopupId id) { Note("close", id); });
  }
  void TearDown() override {
    auto& settings = engine::Settings::Get();
    settings.resourceRoots = savedRoots;
    settings.screenWidth = savedWidth;
    settings.screenHeight = savedHeight;
    WorldFixture::TearDown();
  }

  // Also records the top popup at the time of the event: "close PeopleTablet top Settings" shows
  // that Settings was already on top when the close was reported.
  void Note(const char* what, PopupId id) {
    log.push_back(std::string(what) + " " + ui::PopupIdName(id) + " top " + ui::PopupIdName(manager->LastPopupId()));
  }
  // Returns a callback with its own copy of the text, so it can run long after the caller's string
  // has gone.
  ui::PopupManager::Callback Mark(std::string text) {
    return [this, text] { log.push_back(text); };
  }
  // The stack lists its popups from bottom to top, so the last one is the top. Returns null when
  // it is empty.
  ui::AbstractPopupScreen* Top() const {
    auto popups = manager->Popups();
    return popups.empty() ? nullptr : popups.back();
  }
  float DimmerAlpha() const { return cam->dummySprite->Color().a; }
  static bool InputOn() { return core::InputBlockManager::IsInputEnabled(); }

  ui::PopupManager* manager = nullptr;
  ui::PopupCamera* cam = nullptr;
  engine::GameObject* sceneButton = nullptr;
  int sceneClicks = 0;
  engine::Connection clickSub;
  engine::Connections events;
  Lines log;
  std::vector<std::filesystem::path> savedRoots;
  int savedWidth = 0, savedHeight = 0;
};

// ---- the stack ----

TEST_F(PopupTest, OpeningOverAShownPopupAndClosingBackRaiseEventsInOrder) {
  manager->ShowPopup(PopupId::Settings, Mark("A shown"));
  Advance(0.5);
  EXPECT_EQ(log, (Lines{"show Settings top Settings", "A shown"}));
  log.clear();

  manager->ShowPopup(PopupId::PeopleTablet, Mark("B shown"));
  EXPECT_EQ(log, Lines{});  // A hides first
  bool inputDuringB = false;
  // Waits for two entries rather than a fixed time, so the next checks run just after the hide has
  // ended and well before B has finished. The limit is one second.
  world->AdvanceUntil([&] { return log.size() >= 2; }, 1.0);
  EXPECT_EQ(log, (Lines{"show PeopleTablet top PeopleTablet", "hide Settings top PeopleTablet"}));
  Step();
  inputDuringB = InputOn();
  EXPECT_TRUE(inputDuringB) << "input comes back while B is still animating in";
  Advance(0.5);
  EXPECT_EQ(log.back(), "B shown");
  log.clear();

  // The popup beneath is shown first, then the callback runs, and the close event comes last. By
  // the time of the callback Settings is already on top.
  manager->ClosePopup([this] { log.push_back("closed, top " + ui::PopupIdName(manager->LastPopupId())); });
  Advance(0.5);
  EXPECT_EQ(log, (Lines{"show Settings top Settings", "closed, top Settings", "close PeopleTablet top Settings"}));
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(Top()->gameObject().activeSelf());
}

TEST_F(PopupTest, PopupsStackNearerTheCameraAndOnlyTheTopIsActive) {
  for (PopupId id : {PopupId::Settings, PopupId::PeopleTablet, PopupId::ZindlesTablet}) {
    manager->ShowPopup(id);
    Advance(0.6);
  }
  auto popups = manager->Popups();
  ASSERT_EQ(popups.size(), 3u);
  std::vector<float> z;
  std::vector<bool> active;
  for (auto* p : popups) {
    z.push_back(p->transform().localPosition().z);
    active.push_back(p->gameObject().activeSelf());
  }
  // Each further popup sits 5 units closer than the one before: 80, 75, 70.
  EXPECT_EQ(z, (std::vector<float>{80, 75, 70}));
  EXPECT_EQ(active, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(manager->LastPopupId(), PopupId::ZindlesTablet);
  EXPECT_TRUE(manager->IsAnyPopupsOpened());
}

TEST_F(PopupTest, AnEmptyStackIgnoresCloseAndHide) {
  // With nothing to act on, neither callback runs, which is why the log stays empty.
  manager->ClosePopup(Mark("close callback"));
  manager->HidePopup(Mark("hide callback"));
  Advance(0.5);
  EXPECT_EQ(log, Lines{});
  EXPECT_EQ(manager->LastPopupId(), PopupId::none);
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
  EXPECT_FALSE(cam->CameraEnabled());
}

TEST_F(PopupTest, DimmerGoesUnderWindowsAndTheBlockingColliderUnderEveryPopup) {
  manager->ShowPopup(PopupId::PeopleTablet);
  Advance(0.5);
  EXPECT_TRUE(cam->CameraEnabled());
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0) << "a full-screen popup gets no dimmer";
  EXPECT_TRUE(cam->BlockColliderEnabled());

  manager->ShowPopup(PopupId::Settings);
  // By now the full-screen popup has hidden and the window has come in, so the dimmer has reached
  // its full 0.7.
  Advance(0.5);
  EXPECT_NEAR(DimmerAlpha(), 0.7f, 1e-4);

  manager->ClosePopup();
  Advance(0.5);
  EXPECT_EQ(manager->LastPopupId(), PopupId::PeopleTablet);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0) << "back over the full-screen popup the dimmer fades out";
  EXPECT_TRUE(cam->BlockColliderEnabled());

  // Closing the last popup turns off both the blocking collider and the popup camera, so the scene
  // gets its input back.
  manager->ClosePopup();
  Advance(0.5);
  EXPECT_FALSE(cam->BlockColliderEnabled());
  EXPECT_FALSE(cam->CameraEnabled());
}

TEST_F(PopupTest, InputIsBlockedWhileAPopupOpensOrCloses) {
  manager->ShowPopup(PopupId::Settings);
  // Checked before a frame has passed: the block starts inside ShowPopup. It still holds after 0.1
  // s and is gone by 0.25 s.
  EXPECT_FALSE(InputOn());
  Advance(0.1);
  EXPECT_FALSE(InputOn());
  Advance(0.15);
  EXPECT_TRUE(InputOn());

  manager->ClosePopup();
  EXPECT_FALSE(InputOn());
  Advance(0.1);
  EXPECT_FALSE(InputOn());
  Advance(0.15);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
}

TEST_F(PopupTest, ASceneLoadDestroysEveryPopupWithoutEvents) {
  manager->ShowPopup(PopupId::Settings);
  Advance(0.5);
  manager->ShowPopup(PopupId::PeopleTablet, Mark("shown"));  // still animating in when the load starts
  Advance(0.15);
  // The references turn false once their object is destroyed, so the popups can still be asked
  // about after the load.
  std::vector<engine::Ref<ui::AbstractPopupScreen>> popups;
  for (auto* p : manager->Popups()) popups.emplace_back(p);
  log.clear();

  world->projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Logo, false);
  // These three hold as soon as StartLoadLevel returns, before a frame has run; the destruction
  // itself is checked a second later.
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(cam->BlockColliderEnabled());
  Advance(1.0);
  EXPECT_EQ(log, Lines{});
  for (auto& p : popups) EXPECT_FALSE(p) << "destroyed";
}

TEST_F(PopupTest, ASecondCloseDuringTheHideIsIgnored) {
  manager->ShowPopup(PopupId::Settings);
  Advance(0.5);
  manager->ShowPopup(PopupId::ZindlesTablet);
  Advance(0.8);
  log.clear();

  manager->ClosePopup(Mark("first"));
  Advance(0.05);
  manager->ClosePopup(Mark("second"));  // a second back press within the hide
  Advance(1.0);
  // "second" is missing from the log: a close that comes during another close is dropped together
  // with its callback.
  EXPECT_EQ(log, (Lines{"show Settings top Settings", "first", "close ZindlesTablet top Settings"}));
  EXPECT_EQ(manager->LastPopupId(), PopupId::Settings);
  EXPECT_TRUE(InputOn());

  // With one popup, the second close neither crashes nor leaves input blocked.
  manager->ClosePopup();
  // Called in the same frame as the first close, the tightest spacing there is.
  manager->ClosePopup();
  Advance(1.0);
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
  EXPECT_TRUE(InputOn());
}

TEST_F(PopupTest, APopupAskedForWhileTheTopOneClosesOpensOnceItHasGone) {
  // The last popup closes: the new one opens over the empty stack.
  manager->ShowPopup(PopupId::Settings);
  Advance(0.5);
  log.clear();
  manager->ClosePopup();
  // The show is kept until the closing popup has gone; the log has the close event before the new
  // popup's show event. The close on the next line neither cancels the waiting show nor runs its
  // own callback.
  manager->ShowPopup(PopupId::PeopleTablet, Mark("tablet shown"));
  manager->ClosePopup(Mark("second close"));  // still the closing popup: ignored
  Advance(1.5);
  EXPECT_EQ(log, (Lines{"close Settings top none", "show PeopleTablet top PeopleTablet", "tablet shown"}));
  ASSERT_EQ(manager->Popups().size(), 1u);
  EXPECT_EQ(manager->LastPopupId(), PopupId::PeopleTablet);
  EXPECT_TRUE(InputOn());
  manager->ClosePopup();
  Advance(1.5);

  // With a popup beneath: that one shows again, then hides under the new one.
  manager->ShowPopup(PopupId::Settings);
  Advance(0.5);
  manager->ShowPopup(PopupId::ZindlesTablet);
  Advance(0.8);
  log.clear();
  manager->ClosePopup();
  Advance(0.05);
  // The greeting has to survive the wait along with the id and the callback; it is read back from
  // the window further down.
  manager->ShowPopup(PopupId::Languages, Mark("greeting shown"), Greeting{"hello"});
  Advance(1.5);
  EXPECT_EQ(log, (Lines{"show Settings top Settings", "close ZindlesTablet top Settings",
                        "show Languages top Languages", "hide Settings top Languages", "greeting shown"}));
  auto popups = manager->Popups();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0]->PopupData().PopupId, PopupId::Settings);
  EXPECT_FALSE(popups[0]->gameObject().activeSelf());
  auto* greeting = dynamic_cast<GreetingWindow*>(popups[1]);
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->greeting, "hello");
  EXPECT_TRUE(InputOn());

  // A scene load drops a show that was waiting, with the rest.
  manager->ClosePopup();
  manager->ShowPopup(PopupId::PeopleTablet, Mark("never"));
  log.clear();
  world->projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Logo, false);
  Advance(1.5);
  EXPECT_EQ(log, Lines{});
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
}

// Yes closes the asking window, and the tablet then opens on an empty stack. No keeps it, and the
// tablet opens over it, leaving two popups.
TEST_F(PopupTest, APopupAskedForDuringACloseQuestionOpensWhateverTheAnswer) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "closed" : "kept");
    manager->ShowPopup(PopupId::PopupParentControlAge);
    Advance(0.5);
    auto* asking = dynamic_cast<AskingWindow*>(Top());
    ASSERT_NE(asking, nullptr);
    manager->ClosePopup();
    manager->ShowPopup(PopupId::PeopleTablet, Mark("tablet shown"));
    log.clear();
    Advance(0.5);
    EXPECT_EQ(log, Lines{}) << "nothing opens while the question is open";
    (yes ? asking->yes : asking->no)();
    Advance(1.5);
    if (yes)
      EXPECT_EQ(log, (Lines{"close PopupParentControlAge top none", "show PeopleTablet top PeopleTablet", "tablet shown"}));
    else
      EXPECT_EQ(log, (Lines{"show PeopleTablet top PeopleTablet", "hide PopupParentControlAge top PeopleTablet",
                            "tablet shown"}));
    EXPECT_EQ(manager->LastPopupId(), PopupId::PeopleTablet);
    EXPECT_EQ(manager->Popups().size(), yes ? 1u : 2u);
    EXPECT_TRUE(InputOn());
    // Empties the stack for the next round. The asking window does not close until it gets an
    // answer, so without the yes this loop would not end when that window is on top.
    while (manager->IsAnyPopupsOpened()) {
      manager->ClosePopup();
      if (Top() == asking) asking->yes();
      Advance(1.0);
    }
  }
}

TEST_F(PopupTest, AnIdThatCannotOpenChangesNothing) {
  struct Case {
    PopupId id;
    std::string warning;
  };
  // Three ways to fail: an id with no row in the table, a row whose path has no template, and a
  // template that lacks a screen component.
  const std::vector<Case> cases = {
      {PopupId::GameEnd, "Popup with id: GameEnd not found in dictionary"},
      {PopupId::PopupPush, "Popup with id: PopupPush AbstractPopupScreen component not found with path: Popups/Test/Missing"},
      {PopupId::PopupRate, "Popup with id: PopupRate AbstractPopupScreen component not found with path: Popups/Test/NoScreen"},
  };
  // The cases run first on an empty stack and then over one shown popup, which stays open through
  // all three.
  for (bool overShown : {false, true}) {
    if (overShown) {
      manager->ShowPopup(PopupId::Settings);
      Advance(0.5);
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(ui::PopupIdName(c.id) + (overShown ? " over a shown popup" : " on an empty stack"));
      // Both rounds expect the same warnings, so the log is emptied to keep an earlier one from
      // satisfying the check.
      engine::Log::Clear();
      log.clear();
      manager->ShowPopup(c.id, Mark("callback"));
      Advance(1.0);
      EXPECT_TRUE(engine::Log::Contains("log", c.warning));
      EXPECT_TRUE(InputOn());
      if (overShown) {
        EXPECT_EQ(manager->Popups().size(), 1u);
        EXPECT_EQ(manager->LastPopupId(), PopupId::Settings);
        EXPECT_TRUE(Top()->gameObject().activeSelf());
        EXPECT_TRUE(Top()->IsShown());
        // Just the callback is counted here, so the comparison does not depend on events from the
        // popup that stays shown.
        EXPECT_EQ(std::count(log.begin(), log.end(), "callback"), 0);
      } else {
        EXPECT_FALSE(manager->IsAnyPopupsOpened());
        EXPECT_FALSE(cam->CameraEnabled());
        EXPECT_EQ(log, Lines{});
      }
    }
  }
}

TEST_F(PopupTest, TheFirstRowOfAnIdWins) {
  manager->ShowPopup(PopupId::Win);
  // The type is read from the built screen. The first Win row names the window template and the
  // second the full-screen one, so window proves that the first was used.
  EXPECT_EQ(Top()->Settings().PopupType(), ui::PopupType::window);
}

TEST_F(PopupTest, ConfirmingWindowsCloseOnlyWhenTheAnswerAllows) {
  manager->ShowPopup(PopupId::PopupUnlockContent);
  Advance(0.5);
  manager->ClosePopup(Mark("closed"));
  Advance(0.5);
  EXPECT_FALSE(manager->IsAnyPopupsOpened()) << "the base question lets the close go on";
  EXPECT_EQ(log.back(), "close PopupUnlockContent top none");

  manager->ShowPopup(PopupId::PopupEndGame);
  Advance(0.5);
  log.clear();
  // After the refusal the popup stays on top, input is back on, and neither the callback nor a
  // close event reaches the log.
  manager->ClosePopup(Mark("closed"));
  Advance(0.5);
  EXPECT_EQ(manager->LastPopupId(), PopupId::PopupEndGame);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(log, Lines{});
}

TEST_F(PopupTest, NothingOpensBeforeAFactoryRegisters) {
  // This scene runs no popup installer. The manager from the project container is still there, but
  // a show has no effect and its callback does not run.
  world->RegisterScene("Bare", [](engine::SceneBuilder&) {});
  world->LoadScene("Bare");
  Step(2);
  manager->ShowPopup(PopupId::Settings, Mark("callback"));
  Advance(0.5);
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
  EXPECT_EQ(log, Lines{});
}

TEST_F(PopupTest, ASceneButtonUnderAnOpenPopupIsNotReached) {
  // A first tap with no popup open proves that the button can be reached at all, which gives the
  // blocked tap below its meaning.
  engine::Tap(*world, *sceneButton);
  EXPECT_EQ(sceneClicks, 1);

  manager->ShowPopup(PopupId::PeopleTablet);
  Advance(0.5);
  engine::Tap(*world, *sceneButton);
  EXPECT_EQ(sceneClicks, 1) << "the blocking collider is hit first";

  // The button has scale 0 for more than three seconds after the show. With the 0.5 s above, 4.5 s
  // have passed, which is past the 4.05 s at which it is at full size.
  Advance(4.0);  // the close button has popped in
  ASSERT_TRUE(Top()->_closeButton);
  engine::Tap(*world, *Top()->_closeButton);
  Advance(0.5);
  EXPECT_FALSE(manager->IsAnyPopupsOpened());
  engine::Tap(*world, *sceneButton);
  EXPECT_EQ(sceneClicks, 2);
}

TEST_F(PopupTest, TraceLinesNameThePopup) {
  manager->ShowPopup(PopupId::Settings);
  Advance(0.5);
  manager->ShowPopup(PopupId::ZindlesTablet);
  Advance(0.5);
  manager->ClosePopup();
  Advance(0.5);
  Lines trace;
  for (auto& line : engine::Log::Lines("popup")) trace.push_back(line.text);
  // The trace names the new popup before the old one hides, and the uncovered popup before the
  // closed one. Manager events differ: they are raised in the log when the stack has changed.
  EXPECT_EQ(trace, (Lines{"show Settings", "show ZindlesTablet", "hide Settings", "show Settings", "close ZindlesTablet"}));
}

// ---- the screens ----

TEST_F(PopupTest, FullscreenFadesBackgroundsFirstAndHidesThemLast) {
  manager->ShowPopup(PopupId::PopupEndRunner, Mark("shown"));
  // The cast relies on the table row, which gives this id a template made from the full-screen
  // popup.
  auto* screen = static_cast<ui::PopupScreenFullscreen*>(Top());
  auto* bg = screen->_mainBG[0].get();
  auto* panel = screen->_elems[0].get();
  auto* label = screen->_labels[0].get();
  auto* sprite = screen->_sprites[0].get();
  // At the moment of the show the backgrounds are transparent and the elements have no size,
  // before a frame has run.
  EXPECT_FLOAT_EQ(bg->Color().a, 0);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);

  Advance(0.1);
  EXPECT_GT(bg->Color().a, 0.1f);
  EXPECT_LT(bg->Color().a, 0.4f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0) << "elements wait for the backgrounds";
  // At 0.3 s the background is done and the elements are part way. The authored alpha is 0.5 so
  // that a fade to a fixed 1 would be noticed.
  Advance(0.2);  // 0.3 s
  EXPECT_FLOAT_EQ(bg->Color().a, 0.5f) << "back to the authored alpha, not 1";
  EXPECT_GT(panel->transform().localScale().x, 0);
  EXPECT_LT(label->alpha(), 1);
  EXPECT_TRUE(log.empty() || log.back() != "shown");
  Advance(0.12);  // 0.42 s
  EXPECT_EQ(log.back(), "shown");
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(label->alpha(), 1);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1);

  manager->ClosePopup(Mark("closed"));
  // Closing reverses the order and takes about half as long: elements and labels are gone by 0.11
  // s, backgrounds by 0.22 s.
  Advance(0.11);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(label->alpha(), 0);
  EXPECT_GT(bg->Color().a, 0.3f) << "backgrounds go last";
  Advance(0.11);
  EXPECT_EQ(log.back(), "close PopupEndRunner top none");
}

TEST_F(PopupTest, WindowSlidesUpAndBackDown) {
  manager->ShowPopup(PopupId::Settings, Mark("shown"));
  auto* screen = static_cast<ui::PopupScreenWindow*>(Top());
  engine::Transform& window = screen->_window->transform();
  // The window starts 20.48 units below its resting place at y 0.
  EXPECT_FLOAT_EQ(window.localPosition().y, -20.48f);
  Advance(0.1);
  EXPECT_GT(window.localPosition().y, 0) << "out-back runs past the end before settling";
  EXPECT_NE(log.back(), "shown");
  Advance(0.11);
  EXPECT_FLOAT_EQ(window.localPosition().y, 0);
  EXPECT_EQ(log.back(), "shown");

  manager->HidePopup(Mark("hidden"));
  Advance(0.1);
  EXPECT_GT(window.localPosition().y, 0) << "in-back first draws up before dropping";
  Advance(0.11);
  EXPECT_FLOAT_EQ(window.localPosition().y, -20.48f);
  // The callback runs before the hide event, so "hidden" is the last entry but one. The window is
  // still readable here because a hide, unlike a close, leaves the popup on the stack.
  EXPECT_EQ(log[log.size() - 2], "hidden");
  EXPECT_FALSE(screen->IsShown());
}

TEST_F(PopupTest, CloseButtonPopsInAfterEachShow) {
  manager->ShowPopup(PopupId::Settings);
  // The reference stays valid in the middle part of the test, where this popup is covered by
  // another one but not destroyed.
  engine::Transform& button = Top()->_closeButton->transform();
  Advance(3.4);
  EXPECT_FLOAT_EQ(button.localScale().x, 0);
  Advance(0.3);
  EXPECT_GT(button.localScale().x, 0);
  Advance(0.35);  // 4.05 s
  EXPECT_FLOAT_EQ(button.localScale().x, 1);

  // Shown again after the popup above closes: the pop-in replays.
  manager->ShowPopup(PopupId::ZindlesTablet);
  Advance(0.6);
  manager->ClosePopup();
  Advance(0.5);
  // The button is back at scale 0 on the second show, although it had reached 1 before the popup
  // was covered.
  EXPECT_FLOAT_EQ(button.localScale().x, 0);
  // 0.5 + 3.8 - 0.2 = 4.1 s since the reshow, just past the 4.05 s that the first pop-in was
  // given.
  Advance(3.8);  // the reshow began 0.2 s into the close
  EXPECT_FLOAT_EQ(button.localScale().x, 1);

  // With no wait the button is there at once.
  manager->ShowPopup(PopupId::PopupSetting);
  Advance(0.3);
  EXPECT_FLOAT_EQ(Top()->_closeButton->transform().localScale().x, 1);
}

TEST_F(PopupTest, CameraFitFollowsTheAspectClass) {
  struct Case {
    int width, height;
    ui::PopupCameraFit fit;
  };
  // Width over height gives 1.78, 2.0, 2.17 and 1.33. The two screens at 2.0 or more get the 2x1
  // fit, the others the ordinary one.
  for (const Case& c : {Case{1920, 1080, ui::PopupCameraFit::FitWidth}, Case{2880, 1440, ui::PopupCameraFit::FitVisible},
                        Case{2340, 1080, ui::PopupCameraFit::FitVisible}, Case{2048, 1536, ui::PopupCameraFit::FitWidth}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Settings::Get().screenWidth = c.width;
    engine::Settings::Get().screenHeight = c.height;
    // Has to come after the new size is set, because the show below depends on the class found
    // here.
    core::DeviceInfo info;  // classifies the screen once
    manager->ShowPopup(PopupId::PopupEndRunner);
    // The fit is in place as soon as ShowPopup returns. Each round closes its popup, so the next
    // one also starts from an empty stack.
    EXPECT_EQ(cam->currentResolutionFit, c.fit);
    Advance(0.5);
    manager->ClosePopup();
    Advance(0.5);
  }
}

// ---- the shipped table ----

TEST(PopupsConfigTest, EveryPopupTheGameOpensHasARow) {
  auto& settings = engine::Settings::Get();
  auto saved = settings.resourceRoots;
  // Clears the roots so that the rows do not come from a directory set up for another test.
  settings.resourceRoots = {};
  auto rows = ui::PopupsConfigLoader::LoadConfig();
  // Restored before the checks, so a failed expectation cannot leave the shared settings changed.
  settings.resourceRoots = saved;
  for (PopupId id : core::EnumUtil::GetValues<PopupId>()) {
    // These two ids are left out because they need no row in the table.
    if (id == PopupId::none || id == PopupId::PopupsCamera) continue;
    // The check does not stop at the first gap, so one run names each id that lacks a row.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [id](const ui::PopupData& r) { return r.PopupId == id; }))
        << ui::PopupIdName(id);
  }
}

}  // namespace

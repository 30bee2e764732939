/*
 * Tests the buttons that change scene or close popups, with the real level changer and popup
 * manager running in a world of two scenes, MainMenu and Runner. SetUp registers templates and
 * scenes, builds the project container, and then records the changer's signals in events as short
 * strings. A test enters a scene with StartIn, acts through TapOn or Back, lets things settle, and
 * compares events, the active scene and the click sounds. Tests of the back key must pass through
 * MainMenu first, since that scene places the object that handles the key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "core/AndroidBackButton.h"
#include "core/DebugService.h"
#include "core/LevelChanger.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/BackButtonInstaller.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/ConfirmExitButton.h"
#include "ui/ConfirmExitPopup.h"
#include "ui/LevelChangerBackButton.h"
#include "ui/LevelChangerReloadSceneButton.h"
#include "ui/PopupCamera.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace {

using core::LevelId;
using ui::PopupId;

// Kept at file scope because the container creates the sound manager and the tests hold no pointer
// to it. It outlives a single test, so SetUp has to clear it.
std::vector<std::string> g_clicks;

// Counts the click sounds a player hears instead of playing anything.
class HeardButtonSounds : public ui::SoundManager {
 public:
  // Overridden with an empty body so that the base class's own start-up does not run.
  void Awake() override {}
  // Other sounds are dropped without a record. The callback is never called and the result is
  // null, so code that waits for either gets nothing from this class.
  ui::SoundItemPoolObject* PlaySfx(const std::string& key, const std::string&, Callback, bool, bool) override {
    if (key == ui::AbstractButton::ClickSound) g_clicks.push_back(key);
    return nullptr;
  }
};

constexpr const char* kConfirmExitPath = "Popups/PopupEndGame";

// The layer is set on the one object created here, so each part of a popup has to be made through
// this helper or be given its layer in another way.
engine::GameObject* PopupChild(const char* name, engine::Transform* parent, engine::Vector3 pos = {}) {
  auto* go = engine::GameObject::Create(name, parent);
  go->layer = ui::PopupCamera::PopupsLayer;
  go->transform().SetLocalPosition(pos);
  return go;
}

// A confirm-exit window: its own close button in the corner and a confirm button in the middle.
engine::GameObject* BuildConfirmExitPopup(engine::Transform* parent) {
  auto* root = PopupChild("ConfirmExitPopup", parent);
  auto* window = PopupChild("Window", &root->transform());
  auto* screen = root->AddComponent<ui::ConfirmExitPopup>();
  screen->_settings._popupType = ui::PopupType::window;
  screen->_window = window;
  screen->_closeButton = content::MakePopupCloseButton(&window->transform());
  screen->_closeButton->transform().SetLocalPosition({3.5f, 2.5f, -1});
  // The 2 by 1 collider sits around (0, -1), well away from the close button at (3.5, 2.5), so a
  // tap meant for one does not land on the other.
  auto* confirm = PopupChild("ConfirmButton", &window->transform(), {0, -1, -1});
  confirm->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 1});
  confirm->AddComponent<kit::UIItem>();
  // Points the button back at the popup it belongs to, which links a tap on it to that window and
  // its callback.
  confirm->AddComponent<ui::ConfirmExitButton>()->_confirmExitPopup = screen;
  return root;
}

// Makes an object that can be tapped but does nothing yet; the caller adds the component that
// gives it a behaviour.
engine::GameObject* SceneButton(const char* name, engine::Vector3 at) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  go->AddComponent<kit::UIItem>();
  return go;
}

void SceneCamera() {
  auto* cam = engine::GameObject::Create("SceneCamera");
  cam->transform().SetLocalPosition({0, 0, -10});
  // The mask 1u has just bit 0 set, so this camera covers layer 0 alone.
  cam->AddComponent<engine::Camera>()->cullingMask = 1u;
}

class SceneButtonsTest : public testing_support::WorldFixture {
 protected:
  // The order matters: the base class comes first because the world is used below, and the content
  // is registered before the lines that look templates up by path.
  void SetUp() override {
    WorldFixture::SetUp();
    g_clicks.clear();
    content::RegisterLoadscreenContent();
    content::RegisterPopupContent();
    // Puts the generic window under a second path as well. The result of Find is dereferenced at
    // once, so the popup content must already be registered.
    engine::Templates::Register("Popups/PopupSettings", *engine::Templates::Find(content::kGenericWindowPopupPath));
    engine::Templates::Register(kConfirmExitPath, engine::Template{"ConfirmExitPopup", BuildConfirmExitPopup});

    // The menu holds the app-wide back-key object and two reload buttons.
    world->RegisterScene("MainMenu", [this](engine::SceneBuilder& b) {
      // Counts how often the scene is built, which tells a true reload from a scene that was
      // merely kept.
      ++menuBuilds;
      SceneCamera();
      // Kept across loads; the copy a reload places again removes itself.
      engine::GameObject::Create("AndroidBackButton")->AddComponent<core::AndroidBackButton>();
      SceneButton("Reload", {-3, 0, 0})->AddComponent<ui::LevelChangerReloadSceneButton>();
      // With the load screen turned off, the same reload reports its start and end but no show or
      // hide.
      SceneButton("ReloadQuick", {3, 0, 0})->AddComponent<ui::LevelChangerReloadSceneButton>()->_withLoadScreen = false;
      b.AddInstaller(ui::CommonPopupInstaller::Install);
    });
    // The runner's home button follows the back key; its back-key controller ends at the
    // close-app button.
    world->RegisterScene("Runner", [](engine::SceneBuilder& b) {
      SceneCamera();
      SceneButton("Home", {-7.5f, 4, 0})->AddComponent<ui::LevelChangerBackButton>()->_levelId = LevelId::MainMenu;
      // Shared ownership lets the installer outlive this scene callback, because the lambda below
      // copies the pointer and calls InstallBindings later, when it is given a container.
      auto installer = std::make_shared<ui::BackButtonInstaller>();
      installer->_closeAppButton = SceneButton("CloseApp", {7.5f, 4, 0})->GetComponent<kit::UIItem>();
      b.AddInstaller(ui::CommonPopupInstaller::Install);
      b.AddInstaller([installer](di::Container& c) { installer->InstallBindings(c); });
    });
    world->BuildProjectContainer([](di::Container& c) {
      c.BindInterfacesTo<core::DebugService>().AsSingle();
      // Binds the recording class in place of the real sound manager, so whatever resolves a
      // SoundManager reports its clicks to g_clicks.
      c.Bind<ui::SoundManager>().To<HeardButtonSounds>().AsSingle();
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, engine::Templates::Find(content::kLoadscreenPath));
      c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
    });
    // Both pointers refer to objects resolved from the project container, so they are of use only
    // while that container exists.
    changer = &world->projectContainer().Resolve<core::LevelChanger>();
    popups = &world->projectContainer().Resolve<ui::PopupManager>();
    // All four signals write to one list, so a single comparison checks both which signals came
    // and in what order.
    connections += changer->OnLoadScreenShow().Subscribe([this] { events.push_back("show"); });
    connections += changer->OnStartLoad().Subscribe([this](LevelId l) { events.push_back("start " + core::LevelIdName(l)); });
    connections += changer->OnEndLoad().Subscribe([this](LevelId l) { events.push_back("end " + core::LevelIdName(l)); });
    connections += changer->OnLoadScreenHide().Subscribe([this] { events.push_back("hide"); });
  }
  void TearDown() override {
    // Empties the list before the base class tears the world down; the subscribed lambdas capture
    // this fixture.
    connections = {};
    WorldFixture::TearDown();
  }

  // Loads through the world directly rather than through a button, then clears events so that a
  // test sees only what its own actions cause.
  void StartIn(const char* scene) {
    world->LoadScene(scene);
    Step();
    events.clear();
  }
  void Settle() { Advance(3); }
  void Back() {
    engine::PressBack(*world);
    Settle();
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test carries on
  // after the failure is reported.
  void TapOn(const std::string& name) {
    engine::GameObject* go = Named(name);
    ASSERT_NE(go, nullptr) << name;
    ASSERT_TRUE(engine::Tap(*world, *go)) << name;
  }
  // Returns the first object whose whole name matches, or null. "Reload" therefore does not find
  // "ReloadQuick", but of two objects with the same name only the first is reachable.
  engine::GameObject* Named(const std::string& name) const {
    for (auto* go : world->AllObjects())
      if (go->name == name) return go;
    return nullptr;
  }
  std::string Scene() const { return world->activeScene()->name(); }

  core::LevelChanger* changer = nullptr;
  ui::PopupManager* popups = nullptr;
  std::vector<std::string> events;
  engine::Connections connections;
  int menuBuilds = 0;
};

using Events = std::vector<std::string>;

TEST_F(SceneButtonsTest, ReloadingLoadsTheActiveSceneAgainWithOrWithoutTheLoadScreen) {
  StartIn("MainMenu");
  ASSERT_EQ(menuBuilds, 1);

  TapOn("Reload");
  Settle();
  EXPECT_EQ(events, (Events{"show", "start MainMenu", "end MainMenu", "hide"}));
  // The scene was loaded over itself, so the previous scene and the current one are the same.
  EXPECT_EQ(changer->PreviousScene(), LevelId::MainMenu);
  EXPECT_EQ(menuBuilds, 2) << "the scene was built anew";
  EXPECT_EQ(g_clicks.size(), 1u);

  events.clear();
  TapOn("ReloadQuick");
  Settle();
  EXPECT_EQ(events, (Events{"start MainMenu", "end MainMenu"}));
  EXPECT_EQ(menuBuilds, 3);
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(SceneButtonsTest, TheBackKeyPressesTheHomeButtonAndTheControllerLeavesTheCloseAppButtonAlone) {
  // Runner places no back-key object of its own. Visiting MainMenu first creates the one that is
  // kept across loads; without it the key would have nothing to handle it here.
  StartIn("MainMenu");
  StartIn("Runner");
  int closeAppClicks = 0;
  auto counted = Named("CloseApp")->GetComponent<kit::UIItem>()->OnClick().Subscribe([&] { ++closeAppClicks; });

  Back();
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(events, (Events{"show", "start MainMenu", "end MainMenu", "hide"}));
  EXPECT_EQ(g_clicks, (Events{"ui_click"})) << "the home button's click sound";
  EXPECT_EQ(closeAppClicks, 0) << "the change behind the load screen holds the controller back";

  // The runner's home button is gone with its scene: the back key no longer changes scene.
  events.clear();
  Back();
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_TRUE(events.empty());
}

TEST_F(SceneButtonsTest, WithAPopupOpenOneReleaseOnlyClosesThePopup) {
  StartIn("MainMenu");
  StartIn("Runner");
  popups->ShowPopup(PopupId::Settings);
  Settle();

  // The first press is used up by the popup: the scene stays, no load event comes and no click
  // sounds.
  Back();
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(Scene(), "Runner");
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(g_clicks.empty());

  Back();
  EXPECT_EQ(Scene(), "MainMenu") << "the next release goes home";
}

TEST_F(SceneButtonsTest, AHiddenHomeButtonIgnoresTheBackKey) {
  StartIn("MainMenu");
  StartIn("Runner");
  int closeAppClicks = 0;
  auto counted = Named("CloseApp")->GetComponent<kit::UIItem>()->OnClick().Subscribe([&] { ++closeAppClicks; });
  // Deactivating the button hides it without destroying it, so Named can still find it below and
  // switch it back on.
  Named("Home")->SetActive(false);

  Back();
  EXPECT_EQ(Scene(), "Runner");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(closeAppClicks, 1) << "the press falls through to the close-app button";

  Named("Home")->SetActive(true);
  Back();
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(SceneButtonsTest, TheConfirmButtonClosesThePopupThenConfirmsOnlyForTheOpenerThatAsked) {
  StartIn("MainMenu");
  int confirmed = 0;
  // The empty second argument is there just to reach the third, the callback that counts
  // confirmations.
  popups->ShowPopup(PopupId::PopupEndGame, {}, ui::ConfirmExitPopup::Action([&] { ++confirmed; }));
  Settle();
  TapOn("ConfirmButton");
  Settle();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(g_clicks.size(), 1u);

  // Opened again without a callback: the earlier opener's callback is not reused.
  popups->ShowPopup(PopupId::PopupEndGame);
  Settle();
  TapOn("ConfirmButton");
  Settle();
  // Still 1 from the first round: the second popup closed on its confirm button, but its opener
  // gave no callback to run.
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
}

TEST_F(SceneButtonsTest, TheConfirmExitWindowsOwnCloseButtonDoesNotConfirm) {
  StartIn("MainMenu");
  int confirmed = 0;
  popups->ShowPopup(PopupId::PopupEndGame, {}, ui::ConfirmExitPopup::Action([&] { ++confirmed; }));
  Advance(5);  // the close button shows after a while
  TapOn("CloseButton");
  Settle();
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(confirmed, 0);
}

}  // namespace

/*
 * Tests the scene controllers inside a running world: the real template scene, and small scenes
 * built on the spot around recording subclasses. StartApp registers the content and builds the
 * project container, then LoadScene or LoadGameplay registers a scene, loads it and steps the
 * world so that its objects start. The recorders keep hook names, icon checks and debug buttons in
 * public fields, and the tests compare these with the state the controller reports. The fixture's
 * actions pointer is filled while a scene with a panel is being built, so it stays null in tests
 * that load without one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "content/TemplateScene.h"
#include "core/SceneCameras.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/InputDriver.h"
#include "plexa/ICrosspromoIconButton.h"
#include "services/DebugPanel.h"
#include "services/Scenes/AbstractGameplaySceneController.h"
#include "services/Scenes/AbstractSceneUiController.h"
#include "services/Scenes/TemplateSceneController.h"
#include "services/Scenes/TemplateSceneUiController.h"
#include "support/WorldFixture.h"

namespace {

using services::Scenes::GameState;

// The debug panel's action strip as a tester would use it: the buttons it holds, pressable.
class RecordingGameActions : public services::DebugGameActions {
 public:
  struct Entry {
    const void* owner;
    std::string name;
    std::function<void()> action;
  };
  void Register(const void* owner, const std::string& name, std::function<void()> action) override {
    entries.push_back({owner, name, std::move(action)});
  }
  // Removes the first entry where both owner and name match, then returns, because erasing
  // invalidates the iterator. An unknown pair changes nothing, and a second identical registration
  // would stay.
  void Unregister(const void* owner, const std::string& name) override {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->owner == owner && it->name == name) {
        entries.erase(it);
        return;
      }
    }
  }
  void Press(const std::string& name) {
    for (auto& e : entries)
      if (e.name == name) e.action();
  }
  std::vector<Entry> entries;
};

// Appends each hook's name as it runs, so the vector shows both which hooks ran and in what order.
class RecordingGameplay : public services::Scenes::AbstractGameplaySceneController {
 public:
  std::vector<std::string> hooks;

 protected:
  void Init() override { hooks.push_back("Init"); }
  void Gameplay() override { hooks.push_back("Gameplay"); }
  void Loose() override { hooks.push_back("Loose"); }
  void Win() override { hooks.push_back("Win"); }
};

// Counts the requests to check for showing; a test reads the counter to learn whether the
// interface controller reached its icon.
class RecordingIcon : public plexa::ICrosspromoIconButton {
 public:
  void CheckForShow() override { ++checks; }
  int checks = 0;
};

// Lets a test choose the two answers the base class asks for: which icon there is, possibly none,
// and whether it is wanted. The icon is borrowed, so it must outlive the scene's use of it.
class IconSceneUi : public services::Scenes::AbstractSceneUiController {
 public:
  plexa::ICrosspromoIconButton* icon = nullptr;
  bool needToShow = true;
  plexa::ICrosspromoIconButton* _crosspromoIconButton() const override { return icon; }

 protected:
  bool CrosspromoIconNeedToShow() override { return needToShow; }
};

class SceneControllersTest : public testing_support::WorldFixture {
 protected:
  void StartApp() {
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
  }
  /// Loads a scene holding what `build` makes, with a debug panel when `withPanel`.
  void LoadScene(std::function<void()> build, bool withPanel) {
    // The build function runs inside the scene's own builder callback, so the objects it creates
    // are made while that scene is being built. It is captured by value because the callback is
    // stored under the scene name.
    world->RegisterScene("ControllerScene", [this, build, withPanel](engine::SceneBuilder& b) {
      build();
      if (!withPanel) return;
      auto* go = engine::GameObject::Create("DebugPanel");
      actions = go->AddComponent<RecordingGameActions>();
      auto* panel = go->AddComponent<services::DebugPanel>();
      // The panel gets its action strip before the installer below binds that same panel instance,
      // so a controller resolving the panel finds the recorder behind it.
      panel->_gameActions = actions;
      b.AddInstaller([panel](di::Container& c) { c.Bind<services::DebugPanel>().FromInstance(panel).AsSingle(); });
    });
    world->LoadScene("ControllerScene");
    // Loading alone is not enough for the tests: they look at the state after the world has taken
    // a step.
    Step();
  }
  RecordingGameplay* LoadGameplay(bool withPanel) {
    RecordingGameplay* controller = nullptr;
    // The lambda writes to the local pointer by reference, so the scene has to be built before
    // this method returns; the load and step inside LoadScene see to that.
    LoadScene([&] { controller = engine::GameObject::Create("Gameplay")->AddComponent<RecordingGameplay>(); },
              withPanel);
    return controller;
  }

  RecordingGameActions* actions = nullptr;
};

TEST_F(SceneControllersTest, TemplateSceneLoadsWithItsBindingsAndItsBackButtonReachesTheController) {
  StartApp();
  world->LoadScene(content::kTemplateSceneName);
  Step();
  ASSERT_EQ(world->activeScene()->name(), "TemplateScene");
  di::Container& c = *world->activeScene()->container();

  auto* cameras = engine::GameObject::Find("SceneCameras")->GetComponent<core::SceneCameras>();
  EXPECT_EQ(c.TryResolve<core::SceneCameras>(), cameras);
  EXPECT_EQ(cameras->GetCamera("MainCamera")->Camera(), engine::Camera::main());
  EXPECT_NE(cameras->UiCamera()->Camera(), nullptr);
  // The interface camera must exist and be a different one from the main camera; both checks are
  // needed, since a null would also differ.
  EXPECT_NE(cameras->UiCamera()->Camera(), cameras->MainCamera()->Camera());

  auto* controller = c.TryResolve<services::Scenes::TemplateSceneController>();
  ASSERT_NE(controller, nullptr);
  // Resolving by the abstract type must give the same object as resolving by the concrete one,
  // otherwise two controllers would share the scene.
  EXPECT_EQ(c.TryResolve<services::Scenes::AbstractSceneController>(), controller) << "one instance, both types";
  auto* ui = c.TryResolve<services::Scenes::TemplateSceneUiController>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(c.TryResolve<services::Scenes::AbstractSceneUiController>(), ui);
  // The template scene has no cross-promotion icon, so null is the expected answer here.
  EXPECT_EQ(ui->_crosspromoIconButton(), nullptr);

  // Tapping goes through the world's input to the button found by name, so this covers the path
  // from the tap to the controller's log line.
  ASSERT_TRUE(engine::Tap(*world, *engine::GameObject::Find("BackButton")));
  EXPECT_TRUE(engine::Log::Contains("log", "Back button click"));
  EXPECT_TRUE(engine::Log::Contains("sound", "ui_click")) << "after the click sound";
}

TEST_F(SceneControllersTest, GameStatesMoveOnlyForwardExceptARetryFromLoose) {
  StartApp();
  RecordingGameplay* gameplay = LoadGameplay(false);
  std::vector<GameState> raised;
  // Subscribed after the scene has started, so the changes made during start are not in raised;
  // the hooks vector does hold them.
  engine::Connection on = gameplay->OnGameStateChange().Subscribe([&](GameState s) { raised.push_back(s); });
  EXPECT_EQ(gameplay->CurrentGameState(), GameState::Gameplay) << "a started scene is playing";
  EXPECT_EQ(gameplay->hooks, (std::vector<std::string>{"Init", "Gameplay"}));

  struct Move {
    GameState request;
    GameState after;
    const char* hook;  // the hook it runs, or null when refused
  };
  // The rows run in sequence on one controller, so each starts from the state the previous row
  // left. For example, Win is refused while in Loose, the next Gameplay request is accepted as a
  // retry, and then Win succeeds. Reordering rows changes what they test.
  const Move steps[] = {
      {GameState::Init, GameState::Gameplay, nullptr},
      {GameState::Gameplay, GameState::Gameplay, nullptr},
      {GameState::Loose, GameState::Loose, "Loose"},
      {GameState::Win, GameState::Loose, nullptr},
      {GameState::Init, GameState::Loose, nullptr},
      {GameState::Gameplay, GameState::Gameplay, "Gameplay"},
      {GameState::Win, GameState::Win, "Win"},
      {GameState::Gameplay, GameState::Win, nullptr},
      {GameState::Loose, GameState::Win, nullptr},
  };
  for (const Move& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.request));
    // Sizes are taken before the request, so a refused one is proved by neither list growing, and
    // an accepted one by each growing by exactly one.
    const size_t hooks = gameplay->hooks.size(), events = raised.size();
    gameplay->ChangeGameState(s.request);
    EXPECT_EQ(gameplay->CurrentGameState(), s.after);
    if (s.hook) {
      ASSERT_EQ(gameplay->hooks.size(), hooks + 1);
      EXPECT_EQ(gameplay->hooks.back(), s.hook);
      ASSERT_EQ(raised.size(), events + 1);
      EXPECT_EQ(raised.back(), s.request);
    } else {
      EXPECT_EQ(gameplay->hooks.size(), hooks);
      EXPECT_EQ(raised.size(), events);
    }
  }
}

TEST_F(SceneControllersTest, DebugWinActionLivesFromInitUntilWinAndIsIdleInLoose) {
  StartApp();
  RecordingGameplay* gameplay = LoadGameplay(true);
  // The button is already there once the scene has started, registered with the controller itself
  // as owner.
  ASSERT_EQ(actions->entries.size(), 1u);
  EXPECT_EQ(actions->entries[0].name, "Win");
  EXPECT_EQ(actions->entries[0].owner, static_cast<const void*>(gameplay));

  gameplay->ChangeGameState(GameState::Loose);
  // In Loose the button stays registered but pressing it changes nothing, which is why the entry
  // count is still one below.
  actions->Press("Win");
  EXPECT_EQ(gameplay->CurrentGameState(), GameState::Loose);
  EXPECT_EQ(actions->entries.size(), 1u);

  // The retry brings the state back to Gameplay, and the same button now wins without being
  // registered again.
  gameplay->ChangeGameState(GameState::Gameplay);
  actions->Press("Win");
  EXPECT_EQ(gameplay->CurrentGameState(), GameState::Win);
  EXPECT_TRUE(actions->entries.empty()) << "a won scene has no Win button";
}

TEST_F(SceneControllersTest, EndKeyWinsOnlyInTheEditor) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    // Each pass begins with a fresh world. The editor setting is written after the restart and
    // before the app starts, so the whole start sees the value under test.
    Restart();
    engine::Settings::Get().isEditor = editor;
    StartApp();
    RecordingGameplay* gameplay = LoadGameplay(false);
    engine::PressKey(*world, engine::KeyCode::End);
    EXPECT_EQ(gameplay->CurrentGameState(), editor ? GameState::Win : GameState::Gameplay);
  }
}

TEST_F(SceneControllersTest, EveryPauseChangeIsRaisedEvenWithoutAChange) {
  StartApp();
  RecordingGameplay* gameplay = LoadGameplay(false);
  std::vector<bool> raised;
  engine::Connection on = gameplay->OnPauseStateChange().Subscribe([&](bool p) { raised.push_back(p); });
  gameplay->ChangePauseState(false);
  gameplay->ChangePauseState(false);
  gameplay->ChangePauseState(true);
  // Three requests give three events, even though the second false repeats the first; listeners
  // must cope with repeated values.
  EXPECT_EQ(raised, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(gameplay->PauseState());
}

TEST_F(SceneControllersTest, InterfaceControllerShowsTheIconOnlyWhenAllowedAndWanted) {
  struct Case {
    bool autoShow, hasIcon, needToShow;
    int checksAtStart;
  };
  // The first row has all three conditions true and expects one check. Each other row turns one
  // condition off and expects none, so a failure points to the condition that was ignored. The
  // last row also covers starting with a null icon.
  const Case cases[] = {
      {true, true, true, 1},
      {false, true, true, 0},
      {true, true, false, 0},
      {true, false, true, 0},
  };
  StartApp();
  // Sized once before the scene is built and never resized, because the controllers hold pointers
  // to its elements.
  std::vector<RecordingIcon> icons(std::size(cases));
  std::vector<IconSceneUi*> uis;
  LoadScene(
      [&] {
        for (size_t i = 0; i < std::size(cases); ++i) {
          auto* ui = engine::GameObject::Create("Ui")->AddComponent<IconSceneUi>();
          // The fields are set straight after the component is added, during the build, so they
          // are in place when the world steps and the start-up check reads them.
          ui->_autoShowCrosspromoIconButton = cases[i].autoShow;
          ui->icon = cases[i].hasIcon ? &icons[i] : nullptr;
          ui->needToShow = cases[i].needToShow;
          uis.push_back(ui);
        }
      },
      false);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(icons[i].checks, cases[i].checksAtStart) << i;
  // Row 1 has automatic showing off and started at zero checks; the direct call takes it to one,
  // so the flag affects the start and not this call.
  uis[1]->CrosspromoIconShow();
  EXPECT_EQ(icons[1].checks, 1) << "asked directly, without the automatic show";
}

}  // namespace

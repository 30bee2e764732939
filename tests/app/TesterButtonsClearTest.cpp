#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "app/autoplay/Screen.h"
#include "canvas/RectTransform.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/AbstractDebugActivationButton.h"

namespace {

// On the screen in pixels, origin at the bottom left: a canvas element's rectangle, else the
// collider's box seen through the camera that shows it.
std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& go) {
  if (auto* rect = go.GetComponent<canvas::RectTransform>()) return rect->ScreenRect();
  auto* collider = go.GetComponent<engine::Collider>();
  engine::Camera* camera = engine::CameraFor(go);
  if (!collider || !camera) return std::nullopt;
  const engine::Bounds b = collider->bounds();
  const engine::Vector3 a = camera->WorldToScreenPoint(b.min()), c = camera->WorldToScreenPoint(b.max());
  return engine::Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class TesterButtonsClearTest : public testing_support::WorldFixture {
 protected:
  void TearDown() override {
    engine::Settings::Get().isDebugBuild = false;
    WorldFixture::TearDown();
  }
};

// The hidden tester buttons sit in the top corners in front of every popup: a control under
// one would be hidden by it (and in a debug build a touch on the panel's switches it off).
// One loop of the game with the tester's visit: every object the player touched stays clear.
TEST_F(TesterButtonsClearTest, NoTargetOfTheBuiltInPlayerOverlapsTheHiddenTesterButtons) {
  engine::Settings::Get().isDebugBuild = true;
  content::RegisterContent(*world);
  world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
  world->LoadScene(content::kFirstScene);
  app::Autoplay autoplay(0.5, false, {app::AutoplayVisit::Tester});

  std::vector<engine::Rect> hidden;
  for (const char* name : {"DebugPanelActivationButton", "MediationTestSuiteShowButton"}) {
    engine::GameObject* button = engine::GameObject::Find(name);
    ASSERT_NE(button, nullptr) << name;
    world->Step();
    auto rect = ScreenRectOf(*button);
    ASSERT_TRUE(rect) << name;
    EXPECT_LE(rect->height, 0.03f * static_cast<float>(engine::Screen::height()) + 0.5f) << name;
    hidden.push_back(*rect);
  }
  EXPECT_LT(hidden[0].x + hidden[0].width, hidden[1].x) << "one in each top corner";

  int menus = 0;
  std::string lastScene;
  std::vector<std::string> checked;
  for (double t = 0; t < 300 && menus < 2; t += world->frameSeconds()) {
    const size_t before = autoplay.taps().size();
    autoplay.Update(*world);
    if (autoplay.taps().size() > before) {
      const std::string& name = autoplay.taps().back();
      checked.push_back(name);
      // Every object of that name on screen now (copies of one template share it).
      for (engine::GameObject* go : app::autoplay::Screen(*world).Find(name)) {
        if (name == "MediationTestSuiteShowButton") continue;  // the visit's own tap
        auto rect = ScreenRectOf(*go);
        if (!rect) continue;
        for (const engine::Rect& h : hidden) EXPECT_FALSE(Overlap(*rect, h)) << name << " at " << t << " s";
      }
    }
    world->Step();
    const std::string scene = world->activeScene() ? world->activeScene()->name() : "";
    if (scene != lastScene && scene == "MainMenu") ++menus;
    lastScene = scene;
  }
  EXPECT_EQ(menus, 2) << "one whole loop of the game";
  // The visit's, the menu's and a factory run's touches were among them (the menu plays through
  // the tablet it opens: its play button is never touched in this loop).
  for (const char* name : {"DebugPanelCloseButton", "MediationTestSuiteCloseButton", "FactoryGoToNextPhaseButton"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
  EXPECT_TRUE(std::any_of(checked.begin(), checked.end(), [](const std::string& n) { return n.starts_with("ClientButton"); }));
}

}  // namespace

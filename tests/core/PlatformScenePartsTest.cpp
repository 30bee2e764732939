/*
 * Checks the scene components that fit a layout to the device: one scales listed objects on wide
 * screens, one also places markers at fractions of the camera's view, and one shows and hides
 * objects by platform. Screen size and platform are global settings, so they are set before the
 * scene opens. A lambda builds each scene and wires the component's fields, and a frame is stepped
 * before anything is read. Results are then looked up by object name, because the pointers stay
 * inside the lambda.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlatformController.h"
#include "core/PlatformControllerGuess.h"
#include "core/PlatformObjectSwitcher.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

namespace {

using engine::RuntimePlatform;

class PlatformScenePartsTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    // Reset before the world comes up and again after it goes down, so that neither this world nor
    // a later test sees a screen size or platform left by another.
    engine::Settings::Reset();
    WorldFixture::SetUp();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    engine::Settings::Reset();
  }

  void Screen(int w, int h) {
    engine::Settings::Get().screenWidth = w;
    engine::Settings::Get().screenHeight = h;
  }

  // Opens a scene made by `build`, as the app opens its scenes.
  void Open(std::function<void()> build) {
    // The lambda holds its own copy of build, because the world stores it and runs it only when
    // the scene is loaded.
    world->RegisterScene("Scene", [build](engine::SceneBuilder&) { build(); });
    world->LoadScene("Scene");
    Step();
  }

  // The toolkit camera of the scene: 10 world units high, as wide as the screen's shape.
  static engine::Camera* MakeCamera() {
    auto* cam = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    // This is half the view's height, so 5 gives 10 units. The width follows the screen: 1920x1080
    // gives 10 * 1920 / 1080, about 17.78 units.
    cam->orthographicSize = 5;
    return cam;
  }

  // Returns the first object with exactly this name, or null. ScaleOf() uses the result without a
  // check, so its name must exist in the open scene.
  engine::GameObject* Named(const std::string& name) const {
    for (auto* go : world->AllObjects())
      if (go->name == name) return go;
    return nullptr;
  }
  engine::Vector3 ScaleOf(const std::string& name) const { return Named(name)->transform().localScale(); }
};

TEST_F(PlatformScenePartsTest, WideScreensEnlargeTheListedObjectsOnly) {
  struct Case {
    int w, h;
    bool scaled;
  };
  // Width over height decides. Ratios of 1.78 and 2.22 are scaled, while 1.33, 0.56 and exactly
  // 1.4 are not, so a scene at 1.4 still counts as narrow.
  const Case cases[] = {
      {1920, 1080, true},   // 17.8 x 10
      {2400, 1080, true},
      {1024, 768, false},   // 4:3
      {1400, 1000, false},  // exactly 1.4
      {1080, 1920, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Each row gets a restarted world, so that Shelf and Lamp are this row's objects and carry no
    // scale from the row before.
    Restart();
    Screen(c.w, c.h);
    Open([] {
      auto* controller = engine::GameObject::Create("Layout")->AddComponent<core::PlatformController>();
      controller->_camera = MakeCamera();
      controller->_scaleObjects = {engine::GameObject::Create("Shelf"), engine::GameObject::Create("Lamp")};
      engine::GameObject::Create("Floor");
    });
    // 1.15 is the factor the component uses when the scene does not set one. It applies to x and
    // y, and z is 1 either way.
    const engine::Vector3 expected = c.scaled ? engine::Vector3{1.15f, 1.15f, 1} : engine::Vector3{1, 1, 1};
    for (const char* name : {"Shelf", "Lamp"}) {
      EXPECT_FLOAT_EQ(ScaleOf(name).x, expected.x) << name;
      EXPECT_FLOAT_EQ(ScaleOf(name).y, expected.y) << name;
      EXPECT_FLOAT_EQ(ScaleOf(name).z, expected.z) << name;
    }
    EXPECT_FLOAT_EQ(ScaleOf("Floor").x, 1) << "not listed";
  }
}

TEST_F(PlatformScenePartsTest, TheScaleIsSetNotMultipliedAndUsesTheScenesFactor) {
  Screen(1920, 1080);
  Open([] {
    auto* controller = engine::GameObject::Create("Layout")->AddComponent<core::PlatformController>();
    controller->_camera = MakeCamera();
    controller->_scaleKoef = 1.3f;
    auto* big = engine::GameObject::Create("Big");
    // The authored scale tells setting from multiplying: a product would give 2.6 on x and y and
    // leave 5 on z, while the expected result is 1.3, 1.3 and 1.
    big->transform().SetLocalScale({2, 2, 5});
    controller->_scaleObjects = {big};
  });
  EXPECT_FLOAT_EQ(ScaleOf("Big").x, 1.3f);
  EXPECT_FLOAT_EQ(ScaleOf("Big").y, 1.3f);
  EXPECT_FLOAT_EQ(ScaleOf("Big").z, 1);
  Step(5);
  EXPECT_FLOAT_EQ(ScaleOf("Big").x, 1.3f) << "acts once";
}

TEST_F(PlatformScenePartsTest, TheGuessPlacesItsMarkersAQuarterOfTheViewOutAndKeepsTheirOtherCoordinates) {
  struct Case {
    int w, h;
    float width, height;  // the camera's extents
    bool scaled;
  };
  // The widths are 10 * w / h, about 17.78 and 13.33 units. A quarter of them puts the side
  // markers at 4.44 and 3.33 from the middle, and the height markers sit at 2.5 in both rows.
  const Case cases[] = {
      {1920, 1080, 1920.f / 108, 10, true},
      {1024, 768, 1024.f / 76.8f, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Restart();
    Screen(c.w, c.h);
    Open([] {
      auto* guess = engine::GameObject::Create("Layout")->AddComponent<core::PlatformControllerGuess>();
      guess->_camera = MakeCamera();
      auto marker = [](const char* name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        return go;
      };
      // The side markers move in x and the height markers in y. The other coordinates start at
      // distinct non-zero values, so an axis that is mixed up or cleared would be noticed.
      guess->_leftWP = marker("Left", {-1, 2, 3});
      guess->_rightWP = marker("Right", {1, -2, 4});
      guess->_lowerHeightWP = marker("Lower", {7, -1, 5});
      guess->_upperHeightWP = marker("Upper", {-7, 1, 6});
      guess->_scaleObjects = {engine::GameObject::Create("Conveyor")};
    });
    auto at = [&](const char* name) { return Named(name)->transform().position(); };
    // Moved coordinates are computed and get a tolerance; the untouched ones must still equal the
    // authored value.
    EXPECT_NEAR(at("Left").x, -0.25f * c.width, 1e-4);
    EXPECT_FLOAT_EQ(at("Left").y, 2);
    EXPECT_FLOAT_EQ(at("Left").z, 3);
    EXPECT_NEAR(at("Right").x, 0.25f * c.width, 1e-4);
    EXPECT_FLOAT_EQ(at("Right").y, -2);
    EXPECT_FLOAT_EQ(at("Lower").x, 7);
    EXPECT_NEAR(at("Lower").y, -0.25f * c.height, 1e-4);
    EXPECT_FLOAT_EQ(at("Lower").z, 5);
    EXPECT_FLOAT_EQ(at("Upper").x, -7);
    EXPECT_NEAR(at("Upper").y, 0.25f * c.height, 1e-4);
    EXPECT_FLOAT_EQ(ScaleOf("Conveyor").x, c.scaled ? 1.15f : 1.f);
  }
}

// Builds on the fixture above for its settings reset, which matters here because each test changes
// the running platform.
class PlatformObjectSwitcherTest : public PlatformScenePartsTest {
 protected:
  // One entry per listed platform, each with one object to show (authored hidden) and one to
  // hide, named "Shown<platform>#<entry>" and "Hidden<platform>#<entry>".
  void OpenOn(RuntimePlatform running, std::vector<RuntimePlatform> listed) {
    engine::Settings::Get().platform = running;
    Open([listed] {
      auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<core::PlatformObjectSwitcher>();
      for (RuntimePlatform p : listed) {
        // The list size before the push is the entry's number, so two entries for one platform
        // still get different names. Android, iPhone, iPhone gives 0#0, 1#1 and 1#2.
        const std::string tag = std::to_string(static_cast<int>(p)) + "#" +
                                std::to_string(switcher->_objects.size());
        auto* shown = engine::GameObject::Create("Shown" + tag);
        // An untouched entry thus has its first object off and its second on, the exact opposite
        // of a switched entry, so both cases can be told apart.
        shown->SetActive(false);
        auto* hidden = engine::GameObject::Create("Hidden" + tag);
        switcher->_objects.push_back({p, {shown}, {hidden}});
      }
    });
  }
  bool Active(const std::string& name) const { return Named(name)->activeSelf(); }
};

TEST_F(PlatformObjectSwitcherTest, OnlyTheFirstEntryOfTheRunningPlatformSwitches) {
  const int android = static_cast<int>(RuntimePlatform::Android);
  const int iphone = static_cast<int>(RuntimePlatform::IPhonePlayer);
  // Has to build the same text as the tag in OpenOn(), or Named() finds nothing.
  auto tag = [](int p, int i) { return std::to_string(p) + "#" + std::to_string(i); };

  OpenOn(RuntimePlatform::IPhonePlayer,
         {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::IPhonePlayer});
  EXPECT_FALSE(Active("Shown" + tag(android, 0)));
  EXPECT_TRUE(Active("Hidden" + tag(android, 0)));
  EXPECT_TRUE(Active("Shown" + tag(iphone, 1)));
  EXPECT_FALSE(Active("Hidden" + tag(iphone, 1)));
  EXPECT_FALSE(Active("Shown" + tag(iphone, 2))) << "a second entry for the platform is not used";
  EXPECT_TRUE(Active("Hidden" + tag(iphone, 2)));
}

TEST_F(PlatformObjectSwitcherTest, WithoutAnEntryForTheRunningPlatformNothingChanges) {
  OpenOn(RuntimePlatform::LinuxPlayer, {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer});
  // These literal names rely on the enum values 0 for Android and 1 for iPhone.
  for (const char* name : {"Shown0#0", "Shown1#1"}) EXPECT_FALSE(Active(name)) << name;
  for (const char* name : {"Hidden0#0", "Hidden1#1"}) EXPECT_TRUE(Active(name)) << name;
}

}  // namespace

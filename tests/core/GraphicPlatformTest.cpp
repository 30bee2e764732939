/*
 * Covers the choice between the x1 and x2 graphic platforms and the way atlas requests are
 * answered with it. On a first run the screen size decides and the choice is stored in the
 * preferences; later runs read it back. The controller then answers requests made through the
 * static SpriteAtlasRequests, looking in the app resources and, if bound, in an asset bundle
 * holder. Tests write atlas files and set the screen before they build the container, because the
 * choice is made at start-up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/DebugService.h"
#include "core/FactoryGraphicPlatformOveride.h"
#include "core/GraphicPlatformController.h"
#include "core/GraphicPlatformUtils.h"
#include "core/IAssetBundleHolder.h"
#include "core/PlatformsAtlasesHolder.h"
#include "core/SpriteAtlasRequests.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "kit/AssetPlatform.h"
#include "support/WorldFixture.h"

namespace {

using core::GraphicPlatform;
namespace fs = std::filesystem;

// A bundle source that has one atlas at most. It records the names it is asked for and the lines
// logged to it, so tests can check both the lookup order and when bundles are left alone.
class FakeBundles : public core::IAssetBundleHolder {
 public:
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string&) override { return nullptr; }
  std::shared_ptr<const kit::SpriteCollection> LoadSpriteAtlas(const std::string& name) override {
    asked.push_back(name);
    // The name must match in full, suffix included. The returned atlas has a single sprite, "Hd",
    // which tells it apart from those written to the app resources.
    return name == held ? std::make_shared<const kit::SpriteCollection>(name, std::vector<kit::SpriteDefinition>{{"Hd"}})
                        : nullptr;
  }
  void Log(const std::string& text) override { logs.push_back(text); }

  std::string held;
  std::vector<std::string> asked, logs;
};

class GraphicPlatformTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    engine::Settings::Reset();
    WorldFixture::SetUp();
    // The asset platform and the sprite registry are static, so they are cleared on both sides of
    // a test along with the settings.
    kit::AssetPlatform::Reset();
    kit::SpriteCollection::ClearRegistry();
    engine::Settings::Get().resourceRoots = {dataDir / "res"};
  }
  void TearDown() override {
    WorldFixture::TearDown();
    kit::AssetPlatform::Reset();
    kit::SpriteCollection::ClearRegistry();
    engine::Settings::Reset();
  }

  void Screen(int w, int h) {
    engine::Settings::Get().screenWidth = w;
    engine::Settings::Get().screenHeight = h;
  }

  // An atlas asset in the app resources holding one sprite of that name.
  void ShipAtlas(const std::string& assetName, const std::string& spriteName) {
    // The file is named after the full atlas name with its suffix, as in "Menu.x2.json", below the
    // resource root that SetUp installs.
    fs::path dir = dataDir / "res" / "GraphicPlatforms" / "AtlasesData";
    fs::create_directories(dir);
    std::ofstream(dir / (assetName + ".json"))
        << R"({"spriteAtlas": {"name": ")" << assetName << R"(", "sprites": [{"name": ")" << spriteName
        << R"(", "size": [2, 1]}]}})";
  }

  core::GraphicPlatformController& Build(FakeBundles* bundles = nullptr) {
    world->BuildProjectContainer([&](di::Container& c) {
      c.BindInterfacesAndSelfTo<core::DebugService>().AsSingle();
      // Without a fake the interface stays unbound, which gives tests a controller that has no
      // bundles to turn to.
      if (bundles) c.Bind<core::IAssetBundleHolder>().FromInstance(bundles);
      // NonLazy creates the controller together with the container instead of at its first use.
      c.BindInterfacesAndSelfTo<core::GraphicPlatformController>().AsSingle().NonLazy();
      c.Bind<core::PlatformsAtlasesHolder>().AsSingle().NonLazy();
      c.BindInterfacesAndSelfTo<core::FactoryGraphicPlatformOveride>().AsSingle();
    });
    return world->projectContainer().Resolve<core::GraphicPlatformController>();
  }

  // What a late-bound sprite gets back: the sprite names of the answered atlas, or nothing.
  static std::optional<std::vector<std::string>> RequestAtlas(const std::string& name) {
    // The callback writes to this local by reference, so the answer has to come before Request
    // returns. An empty optional means nobody answered, while an atlas without sprites would give
    // an empty vector.
    std::optional<std::vector<std::string>> answer;
    core::SpriteAtlasRequests::Request(name, [&](std::shared_ptr<const kit::SpriteCollection> atlas) {
      answer.emplace();
      for (int i = 0; i < atlas->count(); ++i) answer->push_back(atlas->Get(i)->name);
    });
    return answer;
  }
};

TEST_F(GraphicPlatformTest, FirstRunChoosesByScreenSizeAndStoresIt) {
  struct Case {
    int w, h;
    GraphicPlatform platform;
    const char* assetPlatform;
  };
  // The longer side decides, and 1600 is the first size that gets x2. So 900 x 1600 is x2, while
  // 1599 x 1599 stays x1 despite having more pixels.
  const Case cases[] = {
      {1920, 1080, GraphicPlatform::x2, "2x"},
      {1280, 720, GraphicPlatform::x1, "1x"},
      {1600, 900, GraphicPlatform::x2, "2x"},
      {900, 1600, GraphicPlatform::x2, "2x"},
      {1599, 1599, GraphicPlatform::x1, "1x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Restart();
    // A choice stored by the previous case would win over the new screen size, so every case
    // starts with empty preferences.
    engine::PlayerPrefs::DeleteAll();
    kit::AssetPlatform::Reset();
    Screen(c.w, c.h);
    auto& controller = Build();
    EXPECT_EQ(controller.CurrentGraphicPlatform(), c.platform);
    EXPECT_EQ(kit::AssetPlatform::Get(), c.assetPlatform);
    // The default of -1 makes a key that was never written fail the comparison.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GraphicPlatformPrefs", -1), static_cast<int>(c.platform));
  }
}

TEST_F(GraphicPlatformTest, LaterRunsKeepTheStoredChoiceAndLogIt) {
  Screen(1280, 720);
  Build();
  Restart();
  Screen(1920, 1080);  // the same install on a larger display
  // The controller is left out of this container on purpose: it logs while it initializes, so the
  // handler has to be subscribed before it is created and started by hand below.
  world->BuildProjectContainer([](di::Container& c) {
    c.BindInterfacesAndSelfTo<core::DebugService>().AsSingle();
    c.Bind<core::PlatformsAtlasesHolder>().AsSingle();
  });
  std::vector<std::string> logged;
  auto conn = world->projectContainer().Resolve<core::IDebugService>().OnRawLog().Subscribe(
      [&](const std::string& line) { logged.push_back(line); });
  auto controller = world->projectContainer().Instantiate<core::GraphicPlatformController>();
  controller->Initialize();
  // A 1920 x 1080 screen would give x2 on a first run; x1 can come only from the stored choice.
  EXPECT_EQ(controller->CurrentGraphicPlatform(), GraphicPlatform::x1);
  EXPECT_EQ(kit::AssetPlatform::Get(), "1x");
  EXPECT_EQ(logged, std::vector<std::string>{"Set current GraphicPlatform to: x1"});
  // This controller was initialized by hand, so it is disposed by hand too.
  controller->Dispose();
}

TEST_F(GraphicPlatformTest, AtlasNameForAPlatform) {
  struct Case {
    const char* name;
    GraphicPlatform platform;
    const char* expected;
  };
  // A known suffix is replaced and anything else is kept. "Menu.x1" becomes "Menu.x2", but
  // "Menu.x3" is treated as a plain name and grows to "Menu.x3.x2". A bare "x2" has no dot, so it
  // is not a suffix either.
  const Case cases[] = {
      {"Menu", GraphicPlatform::x2, "Menu.x2"},   {"Menu.x1", GraphicPlatform::x2, "Menu.x2"},
      {"Menu.x2", GraphicPlatform::x1, "Menu.x1"}, {"Menu.x3", GraphicPlatform::x2, "Menu.x3.x2"},
      {"x2", GraphicPlatform::x1, "x2.x1"},        {"", GraphicPlatform::x1, ".x1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::GraphicPlatformUtils::GetAtlasName(c.name, c.platform), c.expected) << c.name;
}

TEST_F(GraphicPlatformTest, AtlasRequestsAreAnsweredWithTheChosenResolution) {
  ShipAtlas("Menu.x1", "Play");
  ShipAtlas("Menu.x2", "PlayHd");
  ShipAtlas("Shop.x1", "Coin");
  Screen(1920, 1080);
  Build();
  EXPECT_EQ(RequestAtlas("Menu"), (std::vector<std::string>{"PlayHd"}));
  // The suffix in the request does not matter: asking for "Menu.x1" on an x2 platform still yields
  // the x2 atlas.
  EXPECT_EQ(RequestAtlas("Menu.x1"), (std::vector<std::string>{"PlayHd"}));
  EXPECT_EQ(RequestAtlas("Shop"), std::nullopt) << "no x2 and no bundles: left unanswered";
  EXPECT_EQ(RequestAtlas("Nothing"), std::nullopt);

  core::SpriteAtlasRequests::RequestAndRegister("Menu");
  // The atlas is registered under the name that was requested, not under "Menu.x2", so callers can
  // look it up without knowing the platform.
  auto registered = kit::SpriteCollection::Find("Menu");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->GetSpriteIdByName("PlayHd"), 0);

  world.reset();  // the controller is disposed with its container
  // Once disposed, the controller must no longer answer the static request hook.
  EXPECT_EQ(RequestAtlas("Menu"), std::nullopt);
}

TEST_F(GraphicPlatformTest, SmallScreensGetTheNormalAtlas) {
  ShipAtlas("Menu.x1", "Play");
  ShipAtlas("Menu.x2", "PlayHd");
  Screen(1280, 720);
  Build();
  EXPECT_EQ(RequestAtlas("Menu"), (std::vector<std::string>{"Play"}));
}

TEST_F(GraphicPlatformTest, BundlesFillInMissingHighResolutionAtlases) {
  ShipAtlas("Menu.x2", "PlayHd");
  ShipAtlas("Shop.x1", "Coin");
  FakeBundles bundles;
  bundles.held = "Cards.x2";
  Screen(1920, 1080);
  Build(&bundles);

  EXPECT_EQ(RequestAtlas("Menu"), (std::vector<std::string>{"PlayHd"}));
  // The app's own x2 atlas comes first, so the bundles are not consulted for "Menu".
  EXPECT_TRUE(bundles.asked.empty());
  EXPECT_EQ(RequestAtlas("Cards"), (std::vector<std::string>{"Hd"}));
  EXPECT_EQ(RequestAtlas("Shop"), (std::vector<std::string>{"Coin"})) << "falls back to the normal atlas";
  // Lookup goes from x2 in the app, to x2 in the bundles, to x1 in the app. For "Shop" the first
  // two fail, which leaves one bundle query for "Shop.x2" and then the x1 file.
  EXPECT_EQ(bundles.asked, (std::vector<std::string>{"Cards.x2", "Shop.x2"}));
  // Lines about the app carry the name with its suffix, while lines about bundles carry the bare
  // name.
  EXPECT_EQ(bundles.logs, (std::vector<std::string>{
                              "Success load atlas: \"Menu.x2\" from app",
                              "Success load atlas: \"Cards\" from AssetBundle",
                              "Fail load atlas: \"Shop\" from AssetBundle",
                              "Success load atlas: \"Shop.x1\" from app",
                          }));
}

}  // namespace

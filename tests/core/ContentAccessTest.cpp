/*
 * Checks what the build type changes: the content service's answers, which menu elements show or
 * move, and the text of the version label. StartApp binds the type and has to come before
 * LoadMenu, whose elements react to it while the scene loads and steps. The version tests swap the
 * resource roots for folders under dataDir, so they control the stored number or its absence. They
 * also change the global settings for the app version and debug flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AdsVersionElement.h"
#include "core/BuildTypeVersionElement.h"
#include "core/BuildVersionHolder.h"
#include "core/BuildVersionLabel.h"
#include "core/ContentServiceInstaller.h"
#include "core/FreeVersionElementMover.h"
#include "core/IContentService.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/Label.h"
#include "support/WorldFixture.h"

namespace {

using core::BuildType;

class ContentAccessTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The holder is static and outlives a world. Without a reset on both sides, a number read from
    // one test's folder could turn up in another test.
    core::BuildVersionHolder::Reset();
  }
  void TearDown() override {
    core::BuildVersionHolder::Reset();
    WorldFixture::TearDown();
  }

  void StartApp(BuildType type) {
    world->BuildProjectContainer([type](di::Container& c) { core::ContentServiceInstaller::InstallBindings(c, type); });
  }

  // A scene with one of each version element, as a menu would hold them.
  void LoadMenu(BuildType elementType) {
    world->RegisterScene("MainMenu", [this, elementType](engine::SceneBuilder&) {
      adsBanner = engine::GameObject::Create("adsBanner");
      adsBanner->AddComponent<core::AdsVersionElement>();
      moreGames = engine::GameObject::Create("moreGames");
      // The full-version position differs from the default of 0, 0, so the tests can tell a moved
      // element from one left alone.
      moreGames->AddComponent<core::FreeVersionElementMover>()->_fullVersionPos = {4, 2, 0};
      typeOnly = engine::GameObject::Create("typeOnly");
      typeOnly->AddComponent<core::BuildTypeVersionElement>()->_buildType = elementType;
    });
    world->LoadScene("MainMenu");
    Step();
  }

  // Inactive objects cannot be found by name, so the scene hands them over.
  engine::GameObject* adsBanner = nullptr;
  engine::GameObject* moreGames = nullptr;
  engine::GameObject* typeOnly = nullptr;

  // Writes a resource root holding "Configs/Version" with the given text.
  std::filesystem::path VersionRoot(const std::string& text) {
    auto root = dataDir / "res";
    std::filesystem::create_directories(root / "Configs");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // anyone gets the path.
    std::ofstream(root / "Configs" / "Version.txt") << text;
    return root;
  }
};

// Freemium and AdsOnly give the same two answers, locked content with ads, and are told apart just
// by BuildType. Premium reverses both.
TEST_F(ContentAccessTest, EachBuildTypeAnswersWithItsFixedValues) {
  struct Case {
    BuildType type;
    bool unlockAll, adsEnabled;
  };
  for (Case c : {Case{BuildType::Freemium, false, true}, Case{BuildType::Premium, true, false},
                 Case{BuildType::AdsOnly, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new run for each case, so that StartApp builds a container holding this case's type alone.
    Restart();
    StartApp(c.type);
    auto& service = world->projectContainer().Resolve<core::IContentService>();
    EXPECT_EQ(service.BuildType(), c.type);
    EXPECT_EQ(service.IsUnlockAll(), c.unlockAll);
    EXPECT_EQ(service.AdsEnabled(), c.adsEnabled);
  }
}

TEST_F(ContentAccessTest, TheBuildSettingIsFreemium) {
  // No type is passed, so the installer's own default decides; this test pins that choice.
  world->BuildProjectContainer([](di::Container& c) { core::ContentServiceInstaller::InstallBindings(c); });
  EXPECT_EQ(world->projectContainer().Resolve<core::IContentService>().BuildType(), BuildType::Freemium);
}

TEST_F(ContentAccessTest, PremiumHidesAdElementsMovesFreeElementsAndDropsOtherTypesElements) {
  StartApp(BuildType::Premium);
  // The element is marked Freemium in a Premium build, a mismatch on purpose, so it has to switch
  // itself off.
  LoadMenu(BuildType::Freemium);

  EXPECT_FALSE(adsBanner->activeSelf());
  auto pos = moreGames->transform().localPosition();
  EXPECT_EQ(pos.x, 4);
  EXPECT_EQ(pos.y, 2);
  EXPECT_FALSE(typeOnly->activeSelf());
}

TEST_F(ContentAccessTest, FreemiumAndAdsOnlyShowAdElementsAndLeaveFreeElementsInPlace) {
  for (BuildType type : {BuildType::Freemium, BuildType::AdsOnly}) {
    SCOPED_TRACE(static_cast<int>(type));
    Restart();
    StartApp(type);
    LoadMenu(type);
    EXPECT_TRUE(adsBanner->activeSelf());
    auto pos = moreGames->transform().localPosition();
    EXPECT_EQ(pos.x, 0);
    EXPECT_EQ(pos.y, 0);
    EXPECT_TRUE(typeOnly->activeSelf()) << "an element of the build's own type stays";
  }
}

// Activating the object from outside does not bring it back: the element checks the type again
// when enabled and switches itself off.
TEST_F(ContentAccessTest, AnElementOfAnotherTypeStaysInactiveWhenEnabledAgain) {
  StartApp(BuildType::Freemium);
  LoadMenu(BuildType::Premium);
  ASSERT_FALSE(typeOnly->activeSelf());
  typeOnly->SetActive(true);
  Step();
  EXPECT_FALSE(typeOnly->activeSelf());
}

TEST_F(ContentAccessTest, VersionLabelShowsAppVersionBuildLetterAndStoredVersion) {
  engine::Settings::Get().version = "1.4";
  // The stored text ends in a line break, which must not reach the label: the expected texts hold
  // a bare 57.
  engine::Settings::Get().resourceRoots = {VersionRoot("57\n")};

  struct Case {
    BuildType type;
    bool debug;
    const char* text;
  };
  // The text is "v", the app version, a letter for the type, then the stored number in brackets
  // with a "d" inside for debug builds. So 1.4, AdsOnly, 57 and debug give v1.4a(57d).
  for (Case c : {Case{BuildType::AdsOnly, true, "v1.4a(57d)"}, Case{BuildType::Freemium, false, "v1.4f(57)"},
                 Case{BuildType::Premium, false, "v1.4p(57)"}}) {
    engine::Settings::Get().isDebugBuild = c.debug;
    EXPECT_EQ(core::BuildVersionLabel::VersionText(c.type), c.text);
  }

  // Through the scene component, on enable.
  engine::Settings::Get().isDebugBuild = false;
  StartApp(BuildType::Freemium);
  world->RegisterScene("MainMenu", [](engine::SceneBuilder&) {
    auto* go = engine::GameObject::Create("version");
    auto* label = go->AddComponent<kit::Label>();
    // _textMesh is set only after AddComponent has returned, so this relies on the label being
    // enabled later, once the scene callback is done.
    go->AddComponent<core::BuildVersionLabel>()->_textMesh = label;
  });
  world->LoadScene("MainMenu");
  Step();
  EXPECT_EQ(engine::GameObject::Find("version")->GetComponent<kit::Label>()->text, "v1.4f(57)");
}

// A missing number leaves the brackets in place, with the debug letter still inside them: "()" or
// "(d)".
TEST_F(ContentAccessTest, MissingVersionResourceGivesEmptyTextAndIsLookedUpAgain) {
  engine::Settings::Get().version = "1.4";
  auto empty = dataDir / "empty";
  std::filesystem::create_directories(empty);
  engine::Settings::Get().resourceRoots = {empty};

  EXPECT_EQ(core::BuildVersionLabel::VersionText(BuildType::Freemium), "v1.4f()");
  engine::Settings::Get().isDebugBuild = true;
  EXPECT_EQ(core::BuildVersionLabel::VersionText(BuildType::Freemium), "v1.4f(d)");

  // No Reset in between: the empty result must not be remembered, so the holder finds 58 as soon
  // as a root offers it.
  engine::Settings::Get().resourceRoots = {VersionRoot("58")};
  EXPECT_EQ(core::BuildVersionHolder::GetVersion(), "58");
}

// Does not replace the resource roots, so it reads the game's own version file and fails if that
// is absent or blank.
TEST_F(ContentAccessTest, ShippedVersionResourceIsPresent) {
  EXPECT_FALSE(core::BuildVersionHolder::GetVersion().empty());
}

}  // namespace

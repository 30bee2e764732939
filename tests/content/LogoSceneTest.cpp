/*
 * Loads the Logo scene as the game builds it and inspects the objects that result. The fixture
 * registers, loads and steps the scene, so both tests start from a finished scene and just read
 * it. One test follows the controller to its list of windows; the other walks over the world's
 * objects and then leaves the scene to read the localization files of three languages.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LogoScene.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "services/Age/WindowVerifyAge.h"
#include "services/LogoController.h"
#include "services/WindowAskForConsent.h"
#include "services/WindowLogoAnimation.h"
#include "services/WindowsTermsOfUse.h"
#include "support/WorldFixture.h"
#include "ui/AbstractButton.h"

namespace {

class LogoSceneTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    world->RegisterScene("Logo", content::BuildLogoScene);
    world->BuildProjectContainer([](di::Container&) {});
    world->LoadScene("Logo");
    Step();
  }
};

// The casts tie each slot to a concrete window class, so swapping two windows fails here although
// the count stays at four.
TEST_F(LogoSceneTest, WindowsComeInTheirDecidedOrder) {
  services::LogoController* controller = nullptr;
  for (auto* go : world->AllObjects())
    if (auto* c = go->GetComponent<services::LogoController>()) controller = c;
  ASSERT_NE(controller, nullptr);
  // An assert, not an expect: the checks below index slots 0 to 3 and must not run on a shorter
  // list.
  ASSERT_EQ(controller->_logoWindows.size(), 4u);
  EXPECT_NE(dynamic_cast<services::WindowLogoAnimation*>(controller->_logoWindows[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<services::Logo::DefaultScreens::Age::WindowVerifyAge*>(controller->_logoWindows[1].get()),
            nullptr);
  EXPECT_NE(dynamic_cast<services::WindowAskForConsent*>(controller->_logoWindows[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<services::WindowsTermsOfUse*>(controller->_logoWindows[3].get()), nullptr);
}

TEST_F(LogoSceneTest, EveryButtonCanBeTouchedAndEveryTextExistsInEachLanguage) {
  int buttons = 0;
  for (auto* go : world->AllObjects()) {
    if (go->GetComponent<ui::AbstractButton>()) {
      ++buttons;
      EXPECT_NE(go->GetComponent<kit::UIItem>(), nullptr) << go->name;
      EXPECT_NE(go->GetComponent<engine::Collider>(), nullptr) << go->name;
    }
  }
  EXPECT_GE(buttons, 16) << "ten digits, reset, accept, two answers, two consent accepts, terms accept";

  const std::vector<std::string> used = {
      "Common.AppName", "FirstRun.Age.Title", "FirstRun.Age.Reset", "FirstRun.Accept",
      "FirstRun.Consent.Title", "FirstRun.Consent.Yes", "FirstRun.Consent.No", "FirstRun.Consent.Agreed",
      "FirstRun.Consent.Disagreed", "FirstRun.Terms.Title", "FirstRun.Terms.Body"};
  for (const char* lang : {"en", "ru", "ar"}) {
    auto file = engine::Resources::LoadText(std::string("Localization/Text/") + lang);
    ASSERT_TRUE(file) << lang;
    auto texts = nlohmann::json::parse(*file)["TextValues"];
    // The contains check has to come first: on a missing key, operator[] would insert a null value
    // and get would throw instead of failing with the key's name.
    for (const auto& key : used) EXPECT_TRUE(texts.contains(key) && !texts[key].get<std::string>().empty()) << lang << " " << key;
  }
}

}  // namespace

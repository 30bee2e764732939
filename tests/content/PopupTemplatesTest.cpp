/*
 * Collects text keys from the labels of live objects and looks them up in three language files.
 * The Logo scene and four popup templates are put side by side in one world, so a single pass over
 * its objects reaches them all. Because the keys come from the objects, a new caption there is
 * covered without editing this test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LogoScene.h"
#include "content/RatePopups.h"
#include "content/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "services/PrivacyPolicyUrlButton.h"
#include "services/TermsOfUseUrlButton.h"
#include "support/WorldFixture.h"
#include "ui/LocalizationLabel.h"

namespace {

class PopupTemplatesTest : public testing_support::WorldFixture {};

// The text keys of every caption the player can meet in these popups and the terms window,
// present in each language.
TEST_F(PopupTemplatesTest, EveryCaptionOfTheRateReminderSettingsAndTermsScreensExistsInEachLanguage) {
  content::RegisterRatePopups();
  content::RegisterSettingsPopup();
  world->RegisterScene("Logo", content::BuildLogoScene);
  world->BuildProjectContainer([](di::Container&) {});
  world->LoadScene("Logo");
  Step();
  for (const char* path : {content::kRatePopupPath, content::kBaseRatePopupPath, content::kPushPopupPath,
                           content::kSettingsPopupPath}) {
    // Find gives null for an unknown path, and the assert stops the test before the template is
    // dereferenced.
    const engine::Template* t = engine::Templates::Find(path);
    ASSERT_NE(t, nullptr) << path;
    engine::Instantiate(*t);
  }
  // A set, so a key shared by several labels is looked up once per language.
  std::set<std::string> keys;
  int termsLinks = 0;
  for (engine::GameObject* go : world->AllObjects()) {
    if (auto* label = go->GetComponent<ui::LocalizationLabel>()) keys.insert(label->_key);
    if (go->GetComponent<services::PrivacyPolicyUrlButton>() || go->GetComponent<services::TermsOfUseUrlButton>())
      ++termsLinks;
  }
  EXPECT_EQ(termsLinks, 4) << "the terms window's two links and the settings' two";
  // Three known keys prove that the walk reached real labels; with an empty set the language loop
  // below would pass without checking anything.
  EXPECT_TRUE(keys.count("FirstRun.Terms.Body") && keys.count("Popup.Rate.Send") && keys.count("Popup.Settings.Thanks"));
  for (const char* lang : {"en", "ru", "ar"}) {
    auto file = engine::Resources::LoadText(std::string("Localization/Text/") + lang);
    ASSERT_TRUE(file) << lang;
    auto texts = nlohmann::json::parse(*file)["TextValues"];
    for (const auto& key : keys) EXPECT_TRUE(texts.contains(key) && !texts[key].get<std::string>().empty()) << lang << " " << key;
  }
}

}  // namespace

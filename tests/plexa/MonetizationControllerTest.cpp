/*
 * Checks which monetization type the controller reports and when it raises its update event. Data
 * go from JSON text through the holder to the controller, which picks the entry for the raw
 * language in force at that moment, or else the default entry. A debug preference, read at each
 * access, wins over that result. Tests start the controller first and let data arrive afterwards;
 * the event counter belongs to the fixture and carries on across restarts unless a test resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "FixedLanguage.h"
#include "PlexaFixtures.h"
#include "engine/Prefs.h"
#include "plexa/MonetizationController.h"
#include "plexa/MonetizationInstaller.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaJson.h"
#include "support/WorldFixture.h"

namespace {

using plexa::MonetizationType;
using plexa::PlexaJson;
using plexa_test::Fixture;
using plexa_test::FixedLanguage;

class MonetizationControllerTest : public testing_support::WorldFixture {
 protected:
  /// Starts the controller as the services SDK's installer binds it.
  void Start(const std::string& rawCode) {
    language.rawCode = rawCode;
    world->BuildProjectContainer([&](di::Container& c) {
      // Binds the fixture's own language object, so a test can change the code later and the
      // running controller sees it.
      c.Bind<ui::ILocalizationController>().FromInstance(&language);
      c.Bind<plexa::PlexaDataHolder>().AsSingle();
      plexa::MonetizationInstaller::Install(c);
    });
    holder = &world->projectContainer().Resolve<plexa::PlexaDataHolder>();
    controller = &world->projectContainer().Resolve<plexa::IMonetizationController>();
    updated = controller->OnMonetizationTypeUpdated().Subscribe([this] { ++updates; });
  }
  void Arrive(const std::string& json) {
    auto data = PlexaJson::Read<plexa::MonetizationData>(json);
    // A failed assertion leaves this helper but not the calling test, which then goes on without
    // an arrival.
    ASSERT_TRUE(data);
    holder->SetMonetizationData(std::move(data));
  }

  FixedLanguage language;
  plexa::PlexaDataHolder* holder = nullptr;
  plexa::IMonetizationController* controller = nullptr;
  engine::Connection updated;
  int updates = 0;
};

TEST_F(MonetizationControllerTest, TypeFollowsTheRawLanguageCompareExactly) {
  struct Case {
    const char* language;
    const char* json;
    MonetizationType expected;
  };
  // The default here is Unknown, so a result of another type proves that the language entry was
  // used.
  const char* enAndFr = R"({"Default": {"MonetizationType": "Unknown"},
      "List": [{"LanguageCode": "en", "MonetizationType": "AdsPriority"},
               {"LanguageCode": "fr", "MonetizationType": "CustomPriority1"}]})";
  // The cases cover an exact match, fallback to the default, letter case (FR is not fr), a missing
  // list, and a type name that does not exist, which reads as Unknown even though the language
  // matches.
  for (const Case& c : std::vector<Case>{
           {"fr", enAndFr, MonetizationType::CustomPriority1},
           {"en", enAndFr, MonetizationType::AdsPriority},
           {"fr", R"({"Default": {"MonetizationType": "AdsPriority"},
                      "List": [{"LanguageCode": "en", "MonetizationType": "CustomPriority1"}]})",
            MonetizationType::AdsPriority},
           {"fr", R"({"Default": {"MonetizationType": "AdsPriority"},
                      "List": [{"LanguageCode": "FR", "MonetizationType": "CustomPriority1"}]})",
            MonetizationType::AdsPriority},
           {"fr", R"({"Default": {"MonetizationType": "CustomPriority1"}})", MonetizationType::CustomPriority1},
           {"fr", R"({"List": [{"LanguageCode": "fr", "MonetizationType": "Premium"}]})", MonetizationType::Unknown},
           // Neither a match nor a default entry.
           {"de", R"({"List": [{"LanguageCode": "fr", "MonetizationType": "AdsPriority"}]})", MonetizationType::Unknown},
       }) {
    SCOPED_TRACE(std::string(c.language) + " " + c.json);
    // Drops the controller of the case before, so its data cannot decide this one.
    Restart();
    updates = 0;
    Start(c.language);
    Arrive(c.json);
    EXPECT_EQ(controller->MonetizationType(), c.expected);
    EXPECT_EQ(updates, 1);
  }
}

TEST_F(MonetizationControllerTest, EveryArrivalRaisesTheEventAndReadsTheLanguageThen) {
  Start("fr");
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::Unknown);
  Arrive(Fixture("MonetizationData.json"));
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::CustomPriority1);

  // A language change alone changes nothing until data arrive again.
  language.rawCode = "de";
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::CustomPriority1);
  Arrive(Fixture("MonetizationData.json"));
  // The same file gives another result than before because the language is looked up again on
  // arrival: fr had an entry, de ends at Unknown.
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::Unknown);
  Arrive(Fixture("MonetizationData.json"));
  EXPECT_EQ(updates, 3);

  // A file that cannot be read is no arrival.
  holder->SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(Fixture("MonetizationData_Truncated.json")));
  EXPECT_EQ(updates, 3);
}

TEST_F(MonetizationControllerTest, DebugOverrideWinsAndClearsWithoutAnEvent) {
  Start("fr");
  Arrive(R"({"Default": {"MonetizationType": "Unknown"}})");
  updates = 0;

  // Stores the type's number as a preference and raises no event, so the count below reaches 1
  // through the arrival alone.
  controller->SetForcedType(MonetizationType::AdsPriority);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUG_MONETIZATION_TYPE"), 1);
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::AdsPriority);
  // Data arriving under an override still raise the event; the override still wins.
  Arrive(R"({"Default": {"MonetizationType": "CustomPriority1"}})");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::AdsPriority);

  controller->SetForcedType(MonetizationType::Unknown);
  // The fallback of -1 tells a stored 0 from a missing key: clearing the override writes 0 and
  // does not delete the entry.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUG_MONETIZATION_TYPE", -1), 0);
  // The type that arrived while the override was on was remembered, so clearing it shows
  // CustomPriority1 without new data.
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::CustomPriority1);
  EXPECT_EQ(updates, 1);

  // The preference is read on every access; a number that names no type is no override.
  engine::PlayerPrefs::SetInt("DEBUG_MONETIZATION_TYPE", 1);
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::AdsPriority);
  // 2 is the number that names no type, so the result falls back to the type from the data.
  engine::PlayerPrefs::SetInt("DEBUG_MONETIZATION_TYPE", 2);
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::CustomPriority1);
}

TEST_F(MonetizationControllerTest, OverrideSurvivesARestart) {
  Start("en");
  controller->SetForcedType(MonetizationType::CustomPriority1);
  Step();  // the frame's end writes the preference store
  Restart();
  Start("en");
  // No data have arrived since the restart, so the type can only come from the stored preference.
  EXPECT_EQ(controller->MonetizationType(), MonetizationType::CustomPriority1);
}

}  // namespace

/*
 * Runs the localization controller as the app installs it, on the shipped resources or on overlay
 * files written by a test, and checks which language it picks at start, how a switch is saved and
 * announced, and what broken files leave behind. The device locale, resource roots, settings file
 * and platform decide the starting language, so they must be set before Start. RestartApp makes a
 * new world on the same data folder, which is how saved choices reach the next run. Text problems
 * are reported to the debug service, while file and prefab problems go to the engine log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/IDebugService.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Template.h"
#include "sdk/DeviceLocale.h"
#include "support/WorldFixture.h"
#include "RecordingDebugService.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/LocalizationInstaller.h"

namespace {

namespace fs = std::filesystem;

using testing_support::RecordingDebugService;

class LocalizationControllerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    const char* shipped = std::getenv("CF_RESOURCES");
    // Checked before use because a path cannot be built from null. A fatal failure in SetUp also
    // keeps the test body from running.
    ASSERT_NE(shipped, nullptr) << "CF_RESOURCES must point at the app resources";
    shippedRoot = shipped;
    overlay = dataDir / "overlay";
    fs::create_directories(overlay);
    // A fixed starting locale, so results do not depend on the machine that runs the tests.
    sdk::DeviceLocale::Set("en_US");
  }
  void TearDown() override {
    // The pointer refers into the world's container, so it is dropped before the world goes.
    controller = nullptr;
    // The locale is global state and would otherwise leak into the next test.
    sdk::DeviceLocale::Reset();
    WorldFixture::TearDown();
  }

  /// Starts the app's localisation as the composition root does.
  ui::ILocalizationController& Start() {
    // Leaves only the lines logged since this start, so tests can compare exact counts.
    debug.lines.clear();
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
    });
    controller = &world->projectContainer().Resolve<ui::ILocalizationController>();
    return *controller;
  }
  /// A new run of the app on the same data folder; a new world starts from default settings.
  void RestartApp() {
    // References returned by an earlier Start belong to the old world; call Start again after a
    // restart to get the new controller.
    controller = nullptr;
    Restart();
    // Stays empty unless a test chose roots through UseRoots; the shipped files are found in that
    // case too.
    engine::Settings::Get().resourceRoots = roots;
    engine::Settings::Get().platform = platform;
  }

  void WriteOverlay(const std::string& relative, const std::string& text) {
    fs::path file = overlay / relative;
    fs::create_directories(file.parent_path());
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the text is on disk before the controller reads it.
    std::ofstream(file) << text;
  }
  /// The overlay's files win over the shipped ones.
  void UseOverlayOverShipped() { UseRoots({overlay, shippedRoot}); }
  void UseOverlayOnly() { UseRoots({overlay}); }
  // Earlier roots take precedence. The list is kept here as well, because RestartApp has to apply
  // it again to the new settings.
  void UseRoots(std::vector<fs::path> r) {
    roots = std::move(r);
    engine::Settings::Get().resourceRoots = roots;
  }
  void WriteSettings(const std::string& defaultCode, const std::vector<std::string>& supported, bool autoDetect) {
    std::string list;
    // Builds the inside of a JSON array: en and ru become "en", "ru". Codes are written without
    // escaping, so they must hold no quotes or backslashes.
    for (const auto& code : supported) list += (list.empty() ? "\"" : ", \"") + code + "\"";
    WriteOverlay("Localization/Settings/LanguagesSettings.json",
                 "{ \"DefaultLanguageCode\": \"" + defaultCode + "\", \"AutoDetectLanguage\": " +
                     (autoDetect ? "true" : "false") + ", \"SupportedLanguages\": [" + list + "] }");
  }

  // Matches a whole debug line, whereas EngineLogged accepts any line that contains the part.
  bool Logged(const std::string& text) const {
    for (const auto& l : debug.lines)
      if (l.text == text) return true;
    return false;
  }
  static bool EngineLogged(const std::string& part) {
    for (const auto& l : engine::Log::Lines())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path shippedRoot, overlay;
  std::vector<fs::path> roots;
  // Reaches the engine settings only through RestartApp, so a test that changes it must restart
  // before Start.
  engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
  RecordingDebugService debug;
  ui::ILocalizationController* controller = nullptr;
};

// ---- choosing the language at start ----

TEST_F(LocalizationControllerTest, ShippedLanguagesFollowTheDevice) {
  struct Case {
    const char* device;
    const char* language;
    const char* appName;
  };
  const Case cases[] = {
      {"en_US", "en", "Zindles Candy Factory"},
      {"ru_RU", "ru", "Кондитерская фабрика Зиндлов"},
      {"ar_EG", "ar", "مصنع حلوى الزندلز"},
      {"uk_UA", "ru", "Кондитерская фабрика Зиндлов"},  // no Ukrainian texts: Russian, not the default
      {"de_DE", "en", "Zindles Candy Factory"},         // not shipped: the default
  };
  // The data folder still holds the language saved by the case before, so each run also shows that
  // the device's language replaces it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    sdk::DeviceLocale::Set(c.device);
    RestartApp();
    auto& loc = Start();
    EXPECT_EQ(loc.CurrentLanguageCode(), c.language);
    EXPECT_EQ(loc.GetText("Common.AppName"), c.appName);
    // A language picked automatically is saved too, not only a manual choice.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SAVED_LANGUAGE_CODE"), c.language);
  }
}

TEST_F(LocalizationControllerTest, DetectionMatchesDeviceAgainstSupportedCodes) {
  using engine::RuntimePlatform;
  struct Case {
    const char* device;
    std::vector<std::string> supported;
    RuntimePlatform platform;
    const char* expected;
  };
  // A full match of language and region comes first, then the bare language: pt_BR takes pt-br if
  // offered, otherwise pt. Some regions lead to a sibling, as es_US to es-mx. uk and be fall back
  // to ru, but uk wins when supported. On Android the old codes in and iw mean id and he; on
  // iPhone in is not mapped. With no match, as for fr_FR, the default is used.
  const Case cases[] = {
      {"en_US", {"en", "ru"}, RuntimePlatform::Android, "en"},
      {"pt_BR", {"en", "pt-br", "pt"}, RuntimePlatform::Android, "pt-br"},
      {"pt_BR", {"en", "pt"}, RuntimePlatform::Android, "pt"},
      {"es_US", {"en", "es-mx"}, RuntimePlatform::Android, "es-mx"},
      {"zh_HK", {"en", "zh-tw"}, RuntimePlatform::Android, "zh-tw"},
      {"uk_UA", {"en", "ru"}, RuntimePlatform::Android, "ru"},
      {"uk_UA", {"en", "ru", "uk"}, RuntimePlatform::Android, "uk"},
      {"be_BY", {"en", "ru"}, RuntimePlatform::Android, "ru"},
      {"in_ID", {"en", "id"}, RuntimePlatform::Android, "id"},
      {"in_ID", {"en", "id"}, RuntimePlatform::IPhonePlayer, "en"},
      {"iw_IL", {"en", "he"}, RuntimePlatform::Android, "he"},
      {"fr_FR", {"de", "ru"}, RuntimePlatform::Android, "de"},
  };
  UseOverlayOnly();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " -> " + c.expected);
    // The first supported code serves as the default, so the fr_FR case expects de, not a fixed
    // English.
    WriteSettings(c.supported.front(), c.supported, true);
    sdk::DeviceLocale::Set(c.device);
    platform = c.platform;
    RestartApp();
    auto& loc = Start();
    EXPECT_EQ(loc.GetLanguageCode(), c.expected);
    EXPECT_EQ(loc.CurrentLanguageCode(), c.expected);
  }
}

TEST_F(LocalizationControllerTest, ManualChoiceIsKeptAcrossRestartsWhenAutoDetectIsOff) {
  UseOverlayOverShipped();
  WriteSettings("en", {"en", "ru", "ar"}, false);
  Start().LocalizationChange("ru", true);
  RestartApp();
  auto& loc = Start();
  // The device is still en_US, so ru can only come from the saved choice.
  EXPECT_EQ(loc.CurrentLanguageCode(), "ru");
  EXPECT_EQ(loc.GetText("Common.Allert.CloseApp.Yes"), "Да");
}

TEST_F(LocalizationControllerTest, AutoDetectReplacesAManualChoiceAtStartWhileRawFollowsCurrent) {
  sdk::DeviceLocale::Set("de_DE");  // raw list has "de", the app does not ship it
  auto& first = Start();
  // The raw code may name a language the app has no texts for; the current code may not.
  EXPECT_EQ(first.CurrentRawLanguageCode(), "de");
  first.LocalizationChange("ru", true);
  EXPECT_EQ(first.CurrentRawLanguageCode(), "ru");

  RestartApp();
  auto& loc = Start();
  // The device still says de, which is not shipped, so detection ends at the default and overrides
  // the saved ru.
  EXPECT_EQ(loc.CurrentLanguageCode(), "en");
  EXPECT_EQ(loc.CurrentRawLanguageCode(), "en");  // the manual flag stays, so raw follows the current code
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE_IS_MANUAL"), 1);
}

TEST_F(LocalizationControllerTest, RawCodeAfterManualChoiceOutsideRawListIsSettingsDefault) {
  UseOverlayOnly();
  WriteSettings("ru", {"ru", "fa-ir"}, true);
  auto& loc = Start();
  loc.LocalizationChange("fa-ir", true);
  // The default here is ru and the device is en_US, so the answer comes from the settings, not
  // from the device or a fixed English.
  EXPECT_EQ(loc.CurrentRawLanguageCode(), "ru");
}

// ---- switching ----

TEST_F(LocalizationControllerTest, ManualChangeRaisesTheEventAndIsSaved) {
  auto& loc = Start();
  // Subscribed after the start, so the language chosen at start is not in this list.
  std::vector<std::string> raised;
  engine::Connection c = loc.OnLocalizationChange().Subscribe([&](const std::string& code) { raised.push_back(code); });

  loc.LocalizationChange("ar", true);
  EXPECT_EQ(loc.CurrentLanguageCode(), "ar");
  EXPECT_EQ(loc.GetText("Common.Allert.CloseApp.No"), "لا");
  EXPECT_EQ(engine::PlayerPrefs::GetString("SAVED_LANGUAGE_CODE"), "ar");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE_IS_MANUAL"), 1);

  loc.LocalizationChange("ar", false);  // the same code switches again
  loc.LocalizationChange("de", false);  // not shipped: the device's language instead
  // The event carries the code really switched to: the request for de is announced as en.
  EXPECT_EQ(raised, (std::vector<std::string>{"ar", "ar", "en"}));
  EXPECT_EQ(loc.CurrentLanguageCode(), "en");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE_IS_MANUAL"), 1);  // never goes back
}

TEST_F(LocalizationControllerTest, AutomaticChangeLeavesTheManualFlagUnset) {
  Start().LocalizationChange("ru", false);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SAVED_LANGUAGE_CODE"), "ru");
  // The flag reads as 0 both when it was never written and when 0 was stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_LANGUAGE_IS_MANUAL", 0), 0);
}

// ---- texts and templates ----

TEST_F(LocalizationControllerTest, TextsByKeyWithRedLogLinesForMissingAndEmpty) {
  UseOverlayOverShipped();
  WriteOverlay("Localization/Text/en.json",
               R"({ "LanguageCode": "en", "TextValues": { "Common.AppName": "Zindles", "Popup.Blank": "" } })");
  auto& loc = Start();

  EXPECT_TRUE(loc.HasText("Common.AppName"));
  EXPECT_EQ(loc.GetText("Common.AppName"), "Zindles");
  // Reading a text that exists logs nothing.
  EXPECT_TRUE(debug.lines.empty());

  EXPECT_FALSE(loc.HasText("Common.Nothing"));
  EXPECT_EQ(loc.GetText("Common.Nothing"), "");
  // A missing key leaves two lines, one for the key and one for the empty result. The blank text
  // below has its key, so only the second kind appears.
  ASSERT_EQ(debug.lines.size(), 2u);
  EXPECT_EQ(debug.lines[0].text, "Missing text with key: Common.Nothing");
  EXPECT_EQ(debug.lines[1].text, "Empty localized text with key: Common.Nothing, languageCode: en");
  EXPECT_EQ(debug.lines[0].color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(debug.lines[1].color, engine::Color(1, 0, 0, 1));

  debug.lines.clear();
  EXPECT_TRUE(loc.HasText("Popup.Blank"));
  EXPECT_EQ(loc.GetText("Popup.Blank"), "");
  ASSERT_EQ(debug.lines.size(), 1u);
  EXPECT_EQ(debug.lines[0].text, "Empty localized text with key: Popup.Blank, languageCode: en");
}

TEST_F(LocalizationControllerTest, TemplatesByKeyForTheCurrentLanguage) {
  // Templates are found by a path that contains the language code. Only ru is registered, so the
  // same key finds nothing in English. The factory may return null because only the template's
  // name is checked.
  engine::Templates::Register("Localization/Prefabs/ru/TitleBanner",
                              engine::Template{"TitleBanner", [](engine::Transform*) -> engine::GameObject* {
                                                 return nullptr;
                                               }});
  auto& loc = Start();
  engine::Log::Clear();
  EXPECT_EQ(loc.GetGameObject("TitleBanner"), nullptr);
  EXPECT_TRUE(EngineLogged("Missing localized prefab with key: TitleBanner, languageCode: en"));

  loc.LocalizationChange("ru", true);
  const engine::Template* banner = loc.GetGameObject("TitleBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->name, "TitleBanner");
}

TEST_F(LocalizationControllerTest, ArabicFlagOnlyForArabicAndPersianOfIran) {
  UseOverlayOnly();
  // Each code tried below must be listed here, since an unsupported one would switch to the
  // device's language instead. The flag compares exact codes: neither fa without a region nor
  // upper-case AR counts.
  WriteSettings("en", {"en", "ar", "fa-ir", "fa", "AR"}, true);
  auto& loc = Start();
  EXPECT_FALSE(loc.IsArabic());
  for (auto [code, arabic] : {std::pair{"ar", true}, {"fa-ir", true}, {"fa", false}, {"AR", false}}) {
    SCOPED_TRACE(code);
    loc.LocalizationChange(code, true);
    EXPECT_EQ(loc.CurrentLanguageCode(), code);
    EXPECT_EQ(loc.IsArabic(), arabic);
  }
}

TEST_F(LocalizationControllerTest, EveryShippedLanguageHasEveryTextAndArabicIsRightToLeft) {
  // The English keys are the reference list that every language is measured against.
  std::ifstream english(shippedRoot / "Localization/Text/en.json");
  nlohmann::json keys = nlohmann::json::parse(english).at("TextValues");
  // With no keys the loops below would pass without checking anything.
  ASSERT_FALSE(keys.empty());
  auto& loc = Start();
  for (const char* code : {"en", "ru", "ar"}) {
    SCOPED_TRACE(code);
    loc.LocalizationChange(code, true);
    EXPECT_EQ(loc.IsArabic(), std::string(code) == "ar");
    for (const auto& [key, unused] : keys.items()) {
      std::string text = loc.GetText(key);
      EXPECT_FALSE(text.empty()) << key;
      // Texts that open with a brace start with a placeholder, so their first byte says nothing
      // about the script.
      if (loc.IsArabic() && !text.empty() && text[0] != '{') {
        auto lead = static_cast<unsigned char>(text[0]);
        // In UTF-8 these two lead bytes cover U+0600 to U+067F, the basic Arabic letters; U+0645,
        // for example, is D9 85.
        EXPECT_TRUE(lead == 0xD8 || lead == 0xD9) << key << " is not written in Arabic";
      }
    }
  }
  // Also covers the logging side: no key was reported missing or empty in any of the three
  // languages.
  EXPECT_TRUE(debug.lines.empty());
}

// ---- broken files must not stop the app ----

TEST_F(LocalizationControllerTest, NoLanguageFilesAtAllGivesAnEmptyEnglish) {
  UseOverlayOnly();  // neither settings nor texts
  auto& loc = Start();
  // With no settings to read, the default falls back to English, and the start still succeeds.
  EXPECT_EQ(loc.CurrentLanguageCode(), "en");
  EXPECT_EQ(loc.DefaultLanguageCode(), "en");
  EXPECT_EQ(loc.GetText("Common.AppName"), "");
  EXPECT_TRUE(Logged("Missing text with key: Common.AppName"));
  EXPECT_TRUE(EngineLogged("Languages settings missing or unreadable"));
  EXPECT_TRUE(EngineLogged("Language file missing or unreadable: Localization/Text/en.json"));
}

TEST_F(LocalizationControllerTest, MalformedSettingsFallBackToDefaultsAndShippedEnglish) {
  UseOverlayOverShipped();
  // Three kinds of damage: JSON cut short, an array where an object belongs, and a string where
  // the list of languages belongs.
  for (const char* broken : {"{ \"DefaultLanguageCode\": ", "[1, 2]", R"({ "SupportedLanguages": "en" })"}) {
    SCOPED_TRACE(broken);
    WriteOverlay("Localization/Settings/LanguagesSettings.json", broken);
    // The shipped app would follow this device into Russian. Ending in English shows that the
    // damaged settings were dropped and the defaults used.
    sdk::DeviceLocale::Set("ru_RU");
    RestartApp();
    // Cleared after the restart, so a line found below comes from this start and not from an
    // earlier case.
    engine::Log::Clear();
    auto& loc = Start();
    EXPECT_EQ(loc.CurrentLanguageCode(), "en");
    EXPECT_EQ(loc.GetText("Common.AppName"), "Zindles Candy Factory");
    EXPECT_TRUE(EngineLogged("Languages settings"));
  }
}

TEST_F(LocalizationControllerTest, MalformedLanguageFileGivesAnEmptyLanguageOfThatCode) {
  UseOverlayOverShipped();
  auto& loc = Start();
  // JSON cut short, texts given as an array, and a file without its language code. Each is
  // rejected as a whole: the last one has a valid text, yet the key is not found.
  for (const char* broken : {"{ \"LanguageCode\": \"ru\", ", R"({ "LanguageCode": "ru", "TextValues": ["Да"] })",
                             R"({ "TextValues": { "Common.AppName": "Фабрика" } })"}) {
    SCOPED_TRACE(broken);
    // Rewritten while the controller is running. The file is read again at each switch, even when
    // the code is already ru, so every round meets its own damage.
    WriteOverlay("Localization/Text/ru.json", broken);
    engine::Log::Clear();
    loc.LocalizationChange("ru", true);
    // The switch itself still happens; only the texts are empty.
    EXPECT_EQ(loc.CurrentLanguageCode(), "ru");
    EXPECT_FALSE(loc.HasText("Common.AppName"));
    EXPECT_EQ(loc.GetText("Common.AppName"), "");
    EXPECT_TRUE(EngineLogged("Localization/Text/ru.json"));
    EXPECT_TRUE(EngineLogged("using an empty language \"ru\""));
  }
  loc.LocalizationChange("en", true);  // the other languages still work
  EXPECT_EQ(loc.GetText("Common.AppName"), "Zindles Candy Factory");
}

}  // namespace

namespace {

// Keeps every id and value in the order they were set, so a test sees both how often and with what
// a property was written. Its update event is never raised here.
class RecordingUserProperties : public core::IAnalyticsUserProperties {
 public:
  engine::Sink<core::AnalyticsUserPropertyId> OnUserPropertyUpdated() override {
    return engine::Sink<core::AnalyticsUserPropertyId>(updated_);
  }
  void SetPropertyValue(core::AnalyticsUserPropertyId id, const std::string& value) override {
    set.emplace_back(id, value);
  }
  std::vector<std::pair<core::AnalyticsUserPropertyId, std::string>> set;

 private:
  engine::Event<core::AnalyticsUserPropertyId> updated_;
};

TEST_F(LocalizationControllerTest, ChangesSetTheLanguagePropertyWhenARegistryIsBound) {
  RecordingUserProperties props;
  // Start binds no user-property registry, so this test builds the container itself and adds one.
  world->BuildProjectContainer([&](di::Container& c) {
    c.Bind<core::IDebugService>().FromInstance(&debug);
    c.Bind<core::IAnalyticsUserProperties>().FromInstance(&props);
    ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
  });
  auto& loc = world->projectContainer().Resolve<ui::ILocalizationController>();
  // The controller chooses its first language before the registry is injected, so that choice must
  // go through without one and leaves no entry.
  EXPECT_TRUE(props.set.empty()) << "the first change runs before injection";
  loc.LocalizationChange("ru", true);
  // One later change writes the property exactly once.
  ASSERT_EQ(props.set.size(), 1u);
  EXPECT_EQ(props.set[0].first, core::AnalyticsUserPropertyId::Language);
  EXPECT_EQ(props.set[0].second, "ru");
}

}  // namespace

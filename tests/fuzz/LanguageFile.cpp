// A language file of the app's resources: whatever it holds, the localisation starts and answers.
#include "FuzzSupport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "sdk/DeviceLocale.h"
#include "ui/GoogleSheetsLocalizationController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = fuzz::Scratch() / "language";
  // Removing the whole folder first keeps one input from seeing files, including those under data,
  // left by an earlier input in the same process.
  std::filesystem::remove_all(root);
  fuzz::WriteFile(root / "resources" / "Localization" / "Settings" / "LanguagesSettings.json",
                  R"({"DefaultLanguageCode": "en", "AutoDetectLanguage": true, "SupportedLanguages": ["en", "ar"]})");
  fuzz::WriteFile(root / "resources" / "Localization" / "Text" / "en.json", fuzz::AsText(data, size));
  // Both supported languages get the same bytes, so neither pass of the loop below has a known
  // good text file to fall back on.
  fuzz::WriteFile(root / "resources" / "Localization" / "Text" / "ar.json", fuzz::AsText(data, size));
  for (const char* language : {"en", "ar"}) {
    engine::World world;
    engine::Settings::Get().resourceRoots = {root / "resources"};
    engine::Settings::Get().persistentDataPath = root / "data";
    sdk::DeviceLocale::Set(language);
    engine::Log::Clear();
    ui::GoogleSheetsLocalizationController localization;
    // The answers are thrown away: an input fails only by crashing or by letting an exception
    // escape.
    for (const char* key : {"", "AgeTitle", "Terms"})
      if (localization.HasText(key)) (void)localization.GetText(key);
  }
  return 0;
}

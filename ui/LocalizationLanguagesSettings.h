#pragma once
#include <string>
#include <vector>

namespace ui {

/// What "Localization/Settings/LanguagesSettings.json" holds.
struct LocalizationLanguagesSettingsData {
  std::string DefaultLanguageCode;
  bool AutoDetectLanguage = true;
  /// Codes the app ships; compared exactly.
  std::vector<std::string> SupportedLanguages;
};

/// The language settings, read from the app resources when the holder is made.
/// A missing or broken file gives the defaults above, with a log line.
class LocalizationLanguagesSettings {
 public:
  LocalizationLanguagesSettings();

  const LocalizationLanguagesSettingsData& Data() const { return _data; }
  bool IsLanguageSupported(const std::string& languageCode) const;

 private:
  LocalizationLanguagesSettingsData _data;
};

}  // namespace ui

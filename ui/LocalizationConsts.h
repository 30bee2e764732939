#pragma once

namespace ui {

/// The names the localisation controller stores and reads under.
struct LocalizationConsts {
  static constexpr const char* SavedLanguageCodePrefs = "SAVED_LANGUAGE_CODE";
  static constexpr const char* SavedLanguageIsManualPrefs = "SAVED_LANGUAGE_IS_MANUAL";
  static constexpr const char* LanguagesSettingsFile = "Localization/Settings/LanguagesSettings.json";
  static constexpr const char* TextLocalizationFolder = "Localization/Text";
  static constexpr const char* UnknownLanguageCode = "Unknown";
};

}  // namespace ui

#pragma once

namespace ui {

/// The names the localisation controller stores and reads under.
struct LocalizationConsts {
  static constexpr const char* SavedLanguageCodePrefs = "SAVED_LANGUAGE_CODE";
  static constexpr const char* SavedLanguageIsManualPrefs = "SAVED_LANGUAGE_IS_MANUAL";
  static constexpr const char* LanguagesSettingsFile = "Localization/Settings/LanguagesSettings.json";
  static constexpr const char* TextLocalizationFolder = "Localization/Text";
  static constexpr const char* UnknownLanguageCode = "Unknown";

  // The spreadsheets the texts are authored in (the text import only).
  static constexpr const char* BaseSpreadsheetDefaultApiKey = "Qm7Tz2Lp9Xv4Rk8Wn3Hs6Jd1Fb5Gy0Cq2Ve7Ua4Ni9Ow";
  static constexpr const char* BaseSpreadsheetDefaultSheetName = "Основное";
  static constexpr const char* AuthorsSpreadsheetDefaultApiKey = "Tr3-Kv8Mx1Pz6Ld4Hq9Wj2Bn7Sf5Cy0GaUe3Ok8Ri1Vw";
  static constexpr const char* AuthorsSpreadsheetDefaultSheetName = "Team-1";
  /// A document's address on the spreadsheet service's host ({0}: the document id).
  static constexpr const char* GoogleDocUrl = "/spreadsheets/d/{0}";
  static constexpr const char* ConnectionSettingsFile = "Localization/Settings/ConnectionSettings.json";
};

}  // namespace ui

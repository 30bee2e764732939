#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ui {

/// One sheet of a document on the spreadsheet service.
struct SpreadsheetConnectionData {
  /// The document id.
  std::string SpreadsheetApiKey;
  std::string SpreadsheetSheetName;
};

/// The documents the texts are authored in.
struct LocalizationConnectionSettingsData {
  SpreadsheetConnectionData BaseSpreadsheet;
  SpreadsheetConnectionData AppSpreadsheet;
  SpreadsheetConnectionData AuthorsSpreadsheet;
};

void from_json(const nlohmann::json& j, SpreadsheetConnectionData& d);
void from_json(const nlohmann::json& j, LocalizationConnectionSettingsData& d);

/// The connection settings of the text import, read once per run from the app resources.
class LocalizationConnectionSettings {
 public:
  /// "Localization/Settings/ConnectionSettings.json"; three empty entries when it is missing.
  static const LocalizationConnectionSettingsData& ConnectionSettingsData();
};

}  // namespace ui

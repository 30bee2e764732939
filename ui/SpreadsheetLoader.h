#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "ui/Spreadsheet.h"

namespace ui {

/// Downloads one sheet of a document through the spreadsheet service's query interface,
/// strips the script wrapper of the answer and parses the table.
class SpreadsheetLoader {
 public:
  /// The setting (net::Urls) that names the service's scheme and host.
  static constexpr const char* HostSetting = "spreadsheets";
  static constexpr const char* DefaultHost = "https://docs.google.com";
  static constexpr const char* ResponceStartString = "setResponse(";
  static constexpr const char* ResponceEndString = ");";
  /// Seconds a download may take.
  static constexpr double RequestTimeout = 30.0;

  /// The query address: the document id as a path segment and the sheet name as a query
  /// value, both percent-encoded.
  static std::string SpreadsheetDownloadUrl(const std::string& spreadsheetId, const std::string& spreadsheetName);

  /// A routine for the caller to run. On success `callback(spreadsheetName, sheet)` runs
  /// once; on failure `errorCallback` (when given) once with "01" (no answer or an HTTP
  /// error status), "02" (no script wrapper) or "03" (not a table).
  static engine::Routine Load(std::string spreadsheetId, std::string spreadsheetName,
                              std::function<void(const std::string&, const Spreadsheet&)> callback,
                              std::function<void(const std::string&)> errorCallback);

  /// The JSON between the wrapper's first start and last end (what follows the end stays);
  /// false when the wrapper is missing or out of order.
  static bool Unwrap(const std::string& answer, std::string& json);
};

}  // namespace ui

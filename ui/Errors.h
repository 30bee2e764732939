#pragma once
#include <string>

namespace ui {

/// The spreadsheet loader's error codes and their messages.
class Errors {
 public:
  /// The message of "01", "02" or "03"; "error code not found" for any other code.
  static std::string GetErrorText(const std::string& errorCode);
};

}  // namespace ui

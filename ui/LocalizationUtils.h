#pragma once
#include <string>
#include <string_view>

namespace ui {

class LocalizationUtils {
 public:
  /// "Localization/Text/<code>.json"; the resource reader drops the extension.
  static std::string GetLanguageFileResourcesPath(std::string_view languageCode);
};

}  // namespace ui

/*
 * Joins the text folder, the code and the extension, so "en" gives "Localization/Text/en.json".
 */
#include "ui/LocalizationUtils.h"

#include "ui/LocalizationConsts.h"

namespace ui {

std::string LocalizationUtils::GetLanguageFileResourcesPath(std::string_view languageCode) {
  std::string path = LocalizationConsts::TextLocalizationFolder;
  path += '/';
  path += languageCode;
  path += ".json";
  return path;
}

}  // namespace ui

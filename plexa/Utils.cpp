/*
 * Finds the category an app belongs to by its bundle id, and checks that the category's id can be
 * used as a name.
 */
#include "plexa/Utils.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Log.h"

namespace plexa {

std::string Utils::GetBundleId() { return engine::Application::identifier(); }

std::string Utils::GetCategoryId(const std::optional<std::vector<CategoryData>>& categoriesData,
                                 const std::string& bundleId) {
  if (!categoriesData) return {};
  for (const CategoryData& category : *categoriesData) {
    if (!category.AppsList) continue;
    for (const AppData& app : *category.AppsList)
      if (app.BundleId && *app.BundleId == bundleId) {
        std::string id = category.CategoryId.value_or("");
        if (!IsPlainName(id)) {
          engine::Log::Warning("PLEXA: category id \"" + id + "\" is not a plain name; the app has no category");
          // The search ends at the first match, so a later category listing the same app is not
          // tried. An absent id arrives here as an empty string.
          return {};
        }
        return id;
      }
  }
  return {};
}

bool Utils::IsPlainName(std::string_view text) {
  if (text.empty() || text == "." || text == "..") return false;
  // The characters are read as unsigned because std::isalnum is undefined for negative values.
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

}  // namespace plexa

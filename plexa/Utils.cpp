#include "plexa/Utils.h"

#include "engine/Application.h"

namespace plexa {

std::string Utils::GetBundleId() { return engine::Application::identifier(); }

std::string Utils::GetCategoryId(const std::optional<std::vector<CategoryData>>& categoriesData,
                                 const std::string& bundleId) {
  if (!categoriesData) return {};
  for (const CategoryData& category : *categoriesData) {
    if (!category.AppsList) continue;
    for (const AppData& app : *category.AppsList)
      if (app.BundleId && *app.BundleId == bundleId) return category.CategoryId.value_or("");
  }
  return {};
}

}  // namespace plexa

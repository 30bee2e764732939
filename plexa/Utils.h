#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/PlatformData.h"

namespace plexa {

/// Small lookups the services SDK shares.
class Utils {
 public:
  /// This app's application identifier.
  static std::string GetBundleId();
  /// The first category, in list order, whose apps list holds `bundleId` (compared exactly);
  /// empty when there is no list or no such category.
  static std::string GetCategoryId(const std::optional<std::vector<CategoryData>>& categoriesData,
                                   const std::string& bundleId);
};

}  // namespace plexa

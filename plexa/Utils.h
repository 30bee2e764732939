#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plexa/PlatformData.h"

namespace plexa {

/// Small lookups the services SDK shares.
class Utils {
 public:
  /// This app's application identifier.
  static std::string GetBundleId();
  /// The first category, in list order, whose apps list holds `bundleId` (compared exactly);
  /// empty when there is no list or no such category. A category id that is not a plain name
  /// counts as no category (with a log line): it would become part of every URL and path.
  static std::string GetCategoryId(const std::optional<std::vector<CategoryData>>& categoriesData,
                                   const std::string& bundleId);
  /// Letters, digits, ".", "_" and "-", and not "." or "..": safe as one URL or path segment.
  static bool IsPlainName(std::string_view text);
};

}  // namespace plexa

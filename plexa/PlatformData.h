#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractPlexaData.h"
#include "plexa/Platform.h"

// Records of the platform data file (P/PlatformData.json). A missing string, list or record
// stays absent (nullopt), which readers keep apart from an empty one.
namespace plexa {

struct AppData {
  /// Free text for people.
  std::optional<std::string> Description;
  std::optional<std::string> BundleId;

  bool operator==(const AppData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Description", &AppData::Description);
    f("BundleId", &AppData::BundleId);
  }
};

struct CategoryData {
  /// Free text for people.
  std::optional<std::string> Description;
  /// A path segment of every per-category URL.
  std::optional<std::string> CategoryId;
  std::optional<std::vector<AppData>> AppsList;

  bool operator==(const CategoryData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Description", &CategoryData::Description);
    f("CategoryId", &CategoryData::CategoryId);
    f("AppsList", &CategoryData::AppsList);
  }
};

struct PlatformData : AbstractPlexaData {
  /// Informative only.
  plexa::Platform Platform = plexa::Platform::Unknown;
  /// In order: the app's category is the first that lists it.
  std::optional<std::vector<CategoryData>> CategoriesData;

  bool operator==(const PlatformData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Platform", &PlatformData::Platform);
    f("CategoriesData", &PlatformData::CategoriesData);
  }
};

}  // namespace plexa

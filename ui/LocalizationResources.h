#pragma once
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ui {

/// Reads the localisation's JSON files from the app resources. Never throws: a missing,
/// unreadable or malformed file gives nothing, so a broken file cannot stop the app.
class LocalizationResources {
 public:
  /// `path` may carry its extension ("Localization/Text/en.json"); the file manager drops it.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
};

}  // namespace ui

#pragma once
#include <vector>

#include "ui/PopupData.h"

namespace ui {

/// Reads the popup table from the app resources.
class PopupsConfigLoader {
 public:
  static constexpr const char* PopupsConfigFilePath = "Configs/PopupsConfig.json";

  /// The rows as written; empty when the resource is missing or unreadable (with an error line).
  static std::vector<PopupData> LoadConfig();
};

}  // namespace ui

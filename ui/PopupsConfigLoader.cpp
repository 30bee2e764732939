#include "ui/PopupsConfigLoader.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/FileManager.h"
#include "engine/Log.h"

namespace ui {

std::vector<PopupData> PopupsConfigLoader::LoadConfig() {
  try {
    return core::FileManager::LoadFromResources<std::vector<PopupData>>(PopupsConfigFilePath)
        .value_or(std::vector<PopupData>{});
  } catch (const std::exception& e) {
    // A broken table opens no popup rather than stopping the app.
    engine::Log::Error(std::string("Popup table ") + PopupsConfigFilePath + " is unreadable: " + e.what());
    return {};
  }
}

}  // namespace ui

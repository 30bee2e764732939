#include "ui/LocalizationResources.h"

#include <exception>
#include <string>

#include "core/FileManager.h"
#include "engine/Log.h"

namespace ui {

std::optional<nlohmann::json> LocalizationResources::LoadJson(std::string_view path) {
  // The file manager throws on a parse error; here that must not reach the installation.
  try {
    return core::FileManager::LoadFromResources<nlohmann::json>(path);
  } catch (const std::exception& e) {
    engine::Log::Error("Localization file " + std::string(path) + " could not be read: " + e.what());
    return std::nullopt;
  }
}

}  // namespace ui

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FileManager.h"
#include "engine/Log.h"

namespace factory {

/// Reads one factory table (a JSON array of rows) from the app resources. A missing or
/// malformed table leaves an empty list and says so in the error log, so the game goes on
/// with lookups that miss instead of stopping.
class FactoryTableLoader {
 public:
  template <class Row>
  static std::vector<Row> Load(std::string_view path) {
    try {
      if (auto rows = core::FileManager::LoadFromResources<std::vector<Row>>(path)) return std::move(*rows);
      engine::Log::Error("factory table \"" + std::string(path) + "\" is missing");
    } catch (const std::exception& e) {
      engine::Log::Error("factory table \"" + std::string(path) + "\" is malformed: " + e.what());
    }
    return {};
  }
};

}  // namespace factory

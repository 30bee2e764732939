/*
 * Reads three spreadsheet entries from a JSON resource on the first request and returns a
 * reference to the copy cached in the current world. The JSON library finds the `from_json`
 * overloads by argument-dependent lookup, so they must stay in the namespace of their types.
 */
#include "ui/LocalizationConnectionSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/FileManager.h"
#include "engine/World.h"
#include "ui/LocalizationConsts.h"

namespace ui {
namespace {

// Kept with the world: read on first use, then for the rest of the run.
struct ConnectionSettingsCache : engine::WorldModule {
  explicit ConnectionSettingsCache(engine::World&) {}
  std::optional<LocalizationConnectionSettingsData> data;
};

}  // namespace

void from_json(const nlohmann::json& j, SpreadsheetConnectionData& d) {
  // An absent field becomes an empty string; a field of another type throws.
  d.SpreadsheetApiKey = j.value("SpreadsheetApiKey", std::string());
  d.SpreadsheetSheetName = j.value("SpreadsheetSheetName", std::string());
}

void from_json(const nlohmann::json& j, LocalizationConnectionSettingsData& d) {
  // Each entry goes through the overload above; an absent one gets two empty strings.
  d.BaseSpreadsheet = j.value("BaseSpreadsheet", SpreadsheetConnectionData{});
  d.AppSpreadsheet = j.value("AppSpreadsheet", SpreadsheetConnectionData{});
  d.AuthorsSpreadsheet = j.value("AuthorsSpreadsheet", SpreadsheetConnectionData{});
}

const LocalizationConnectionSettingsData& LocalizationConnectionSettings::ConnectionSettingsData() {
  auto& cache = engine::World::Current().Module<ConnectionSettingsCache>();
  if (!cache.data) {
    // The empty fallback is cached as well, so a missing file is not looked for again in this
    // world.
    cache.data = core::FileManager::LoadFromResources<LocalizationConnectionSettingsData>(
                     LocalizationConsts::ConnectionSettingsFile)
                     .value_or(LocalizationConnectionSettingsData{});
  }
  return *cache.data;
}

}  // namespace ui

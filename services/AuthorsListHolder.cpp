/*
 * Reads the credits from a JSON resource and keeps them in memory, turning a read error into a
 * logged warning and an empty list.
 */
#include "services/AuthorsListHolder.h"

#include "core/FileManager.h"
#include "engine/Log.h"

namespace services {

std::vector<Common::AuthorsList::CategoryData> AuthorsListHolder::Load() {
  try {
    auto list = core::FileManager::LoadFromResources<std::vector<Common::AuthorsList::CategoryData>>(AutorsFilePath);
    if (list) return std::move(*list);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string(AutorsFilePath) + " cannot be read, the credits are empty: " + e.what());
  }
  return {};
}

const std::vector<Common::AuthorsList::CategoryData>& AuthorsListHolder::GetAuthorsList() {
  // Emptiness is the only sign of not being loaded, so an empty result means another read on the
  // next call.
  if (_cachedList.empty()) _cachedList = Load();
  return _cachedList;
}

}  // namespace services

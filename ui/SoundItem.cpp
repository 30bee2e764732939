/*
 * Converts sound rows to and from JSON and loads the whole table. Most fields fall back to their
 * default when missing or of the wrong type. What still throws is caught in the loader, which logs
 * it and returns an empty table.
 */
#include "ui/SoundItem.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/FileManager.h"
#include "engine/Log.h"

namespace ui {

void from_json(const nlohmann::json& j, SoundItem& item) {
  // Resets the row first, so a reused item keeps no earlier scenes or values, and a non-object
  // yields the default row.
  item = SoundItem();
  if (!j.is_object()) return;
  // A missing id becomes empty, but one of another type throws, unlike the fields below.
  item.SoundId = j.value("SoundId", std::string());
  if (auto v = j.find("Volume"); v != j.end() && v->is_number()) item.Volume = v->get<float>();
  if (auto p = j.find("ClipResourcesPath"); p != j.end() && p->is_string()) item.ClipResourcesPath = p->get<std::string>();
  if (auto p = j.find("ClipAssetBundlePath"); p != j.end() && p->is_string())
    item.ClipAssetBundlePath = p->get<std::string>();
  if (auto s = j.find("_scenes"); s != j.end() && s->is_array()) {
    for (const auto& name : *s) {
      // An entry that is not a string or not a known level costs only that scene; the row is kept.
      std::optional<core::LevelId> level = name.is_string() ? core::ParseLevelId(name.get<std::string>()) : std::nullopt;
      if (level) item._scenes.push_back(*level);
      else engine::Log::Warning("Sound row \"" + item.SoundId + "\" names an unknown scene: " + name.dump());
    }
  }
}

void to_json(nlohmann::json& j, const SoundItem& item) {
  nlohmann::json scenes = nlohmann::json::array();
  // Scenes are written as names because from_json accepts only strings for them.
  for (core::LevelId level : item._scenes) scenes.push_back(core::LevelIdName(level));
  j = nlohmann::json{{"SoundId", item.SoundId},
                     {"Volume", item.Volume},
                     {"ClipResourcesPath", item.ClipResourcesPath},
                     {"ClipAssetBundlePath", item.ClipAssetBundlePath},
                     {"_scenes", scenes}};
}

std::vector<SoundItem> SoundConfigLoader::LoadConfig() {
  // A broken table must not take the app down: it plays nothing, as a missing one does.
  try {
    return core::FileManager::LoadFromResources<std::vector<SoundItem>>(ConfigPath).value_or(std::vector<SoundItem>{});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Sound table \"") + ConfigPath + "\" could not be read: " + e.what());
    return {};
  }
}

}  // namespace ui

#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/LevelId.h"

namespace ui {

/// One row of the sound table ("Sounds/SoundsConfig.json").
struct SoundItem {
  SoundItem() = default;
  explicit SoundItem(std::string key) : SoundId(std::move(key)) {}

  std::string SoundId;
  float Volume = 1.0f;
  std::string ClipResourcesPath;
  std::string ClipAssetBundlePath;
  std::vector<core::LevelId> _scenes;

  /// A copy of the scenes whose loading preloads this clip.
  std::vector<core::LevelId> Scenes() const { return _scenes; }
};

void from_json(const nlohmann::json& j, SoundItem& item);
void to_json(nlohmann::json& j, const SoundItem& item);

/// Reads the sound table; empty when the file is missing.
class SoundConfigLoader {
 public:
  static constexpr const char* ConfigPath = "Sounds/SoundsConfig.json";
  static std::vector<SoundItem> LoadConfig();
};

}  // namespace ui

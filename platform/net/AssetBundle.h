#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "audio/AudioClip.h"

namespace net {

/// A downloaded bundle of assets. Headless, a bundle is one JSON document of data only,
/// nothing in it runs or names a file:
///
///     {"clips":  {"Assets/Voice/en/hello": 2.4},
///      "assets": {"Assets/Atlases/Menu.x2.asset": {"spriteAtlas": {...}}}}
///
/// "clips" gives audio clips by path with their length in seconds; "assets" gives JSON
/// assets by path, read into a type through its nlohmann `from_json`.
class AssetBundle {
 public:
  /// The bundle the bytes describe; null, with the reason in `error`, when they are not one.
  static std::shared_ptr<AssetBundle> Read(std::string name, std::string_view bytes, std::string* error = nullptr);

  const std::string& name() const { return name_; }
  /// False after `Unload`: nothing more loads from it.
  bool loaded() const { return loaded_; }

  /// The asset at `path`, or null when the bundle has none there, cannot read it as a T, or
  /// was unloaded. `engine::AudioClip` comes from the clip rows, every other type from "assets".
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view path) const {
    if constexpr (std::is_same_v<T, engine::AudioClip>) {
      return LoadAudioClip(path);
    } else {
      const nlohmann::json* j = FindAsset(path);
      if (!j) return nullptr;
      try {
        return std::make_shared<T>(j->get<T>());
      } catch (const nlohmann::json::exception& e) {
        LogAssetError(path, e.what());
        return nullptr;
      }
    }
  }

  /// Ends the bundle. With `unloadAllLoadedObjects` the clips handed out are forgotten too,
  /// so a later load of the same path makes none.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path) const;
  const nlohmann::json* FindAsset(std::string_view path) const;
  void LogAssetError(std::string_view path, const char* what) const;

  std::string name_;
  bool loaded_ = true;
  std::map<std::string, float, std::less<>> clipLengths_;
  std::map<std::string, nlohmann::json, std::less<>> assets_;
  mutable std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace net

/*
 * Parses a bundle document once in Read, then answers lookups from maps by path. Clips are built
 * on first load and cached, while other assets stay as JSON until requested. Both lookups stop
 * answering after Unload.
 */
#include "net/AssetBundle.h"

#include <cmath>

#include "engine/Log.h"

namespace net {

std::shared_ptr<AssetBundle> AssetBundle::Read(std::string name, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
    if (error) *error = why;
    return nullptr;
  };
  // With exceptions off, malformed text yields a discarded value, which the next line turns into a
  // failure.
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a bundle document");
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  // Both sections are optional, so "{}" reads as an empty bundle.
  if (auto it = doc.find("clips"); it != doc.end()) {
    if (!it->is_object()) return fail("\"clips\" is not an object");
    for (const auto& [path, length] : it->items()) {
      // One bad length rejects the whole bundle, so stored lengths are finite and not negative.
      if (!length.is_number() || !std::isfinite(length.get<double>()) || length.get<double>() < 0)
        return fail("clip \"" + path + "\" has no length");
      bundle->clipLengths_.emplace(path, length.get<float>());
    }
  }
  if (auto it = doc.find("assets"); it != doc.end()) {
    if (!it->is_object()) return fail("\"assets\" is not an object");
    for (const auto& [path, asset] : it->items()) bundle->assets_.emplace(path, asset);
  }
  // Clears any reason left from an earlier call with the same string.
  if (error) error->clear();
  return bundle;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  loaded_ = false;
  // Drops only the bundle's own references; clips still held elsewhere stay alive.
  if (unloadAllLoadedObjects) clips_.clear();
}

std::shared_ptr<engine::AudioClip> AssetBundle::LoadAudioClip(std::string_view path) const {
  if (!loaded_) return nullptr;
  // Repeated loads of one path share a single clip object.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto row = clipLengths_.find(path);
  if (row == clipLengths_.end()) return nullptr;
  auto clip = std::make_shared<engine::AudioClip>(std::string(path), row->second);
  clips_.emplace(std::string(path), clip);
  return clip;
}

const nlohmann::json* AssetBundle::FindAsset(std::string_view path) const {
  if (!loaded_) return nullptr;
  auto it = assets_.find(path);
  // Points into the bundle's own map, so it must not outlive the bundle.
  return it == assets_.end() ? nullptr : &it->second;
}

void AssetBundle::LogAssetError(std::string_view path, const char* what) const {
  engine::Log::Error("Asset \"" + std::string(path) + "\" of bundle \"" + name_ + "\" does not read: " + what);
}

}  // namespace net

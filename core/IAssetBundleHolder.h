#pragma once
#include <memory>
#include <string>

#include "audio/AudioClip.h"
#include "kit/SpriteCollection.h"

namespace core {

/// Voices and high-definition atlases from downloaded asset bundles. Optional: while it
/// is unbound everything comes from the app resources.
class IAssetBundleHolder {
 public:
  virtual ~IAssetBundleHolder() = default;
  /// Null when no bundle holds the clip.
  virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) = 0;
  /// Null when no bundle holds the atlas (the toolkit's sprite collection).
  virtual std::shared_ptr<const kit::SpriteCollection> LoadSpriteAtlas(const std::string& atlasName) = 0;
  virtual void Log(const std::string& text) = 0;
};

}  // namespace core

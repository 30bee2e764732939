#pragma once
#include <memory>
#include <string>

#include "audio/AudioClip.h"
#include "plexa/AssetBundles/AbstractAssetBundle.h"

namespace ui {
class ILocalizationController;
}

namespace plexa::AssetBundles {

/// The voice bundle of the current language: loaded again on new data and on every language
/// change, the previous one unloaded at once with every clip taken from it.
class VoiceAssetBundle : public AbstractAssetBundle {
 public:
  void Inject(di::Container& c) override;
  void Init() override;
  void AssetBundlesDataUpdatedHandler() override;
  /// Null while the current language's bundle has not arrived.
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) const;

 private:
  void LoadBundle(const std::string& languageCode);

  ui::ILocalizationController* _localizationController = nullptr;
};

}  // namespace plexa::AssetBundles

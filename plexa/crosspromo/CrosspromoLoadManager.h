#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "plexa/AppInfoData.h"
#include "plexa/crosspromo/ResourceLoadOperation.h"

namespace ui {
class ILocalizationController;
}

namespace plexa {

class AppInfosLoader;
class CrosspromoLoadersFactory;
class PlexaDataHolder;
class PlexaWebLoader;
class ResourcesLoader;

/// Keeps the promoted apps' information in memory and their media in the cache folder:
/// the back-fill, featured and icon data and a language change queue the apps they name;
/// each arriving information queues its media. Its object runs the queues' routines.
class CrosspromoLoadManager : public engine::Behaviour, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
  using ResourceCallback = std::function<void(bool, const ResourceLoadOperation&)>;

  CrosspromoLoadManager();
  ~CrosspromoLoadManager() override;

  void Inject(di::Container& c) override;
  void Initialize() override;
  void Dispose() override;

  /// The kept information of that app, or null.
  const AppInfoData* GetAppInfo(const std::string& bundleId) const;
  bool IsResourceLoaded(const std::string& path) const;
  /// A sprite of the image at that cache path (100 pixels a unit); never null: a missing or
  /// undecodable file gives the decoder's placeholder.
  std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) const;
  /// Downloads one medium into the cache and reports (success, operation).
  engine::Routine LoadResourceCoroutine(ResourceLoadOperation resourceLoadOperation, ResourceCallback callback);

  AppInfosLoader& AppInfos() { return *_appInfosLoader; }
  ResourcesLoader& Resources() { return *_resourcesLoader; }

 private:
  void BackFillHandler();
  void FeaturedHandler();
  void IconHandler();
  void LanguageHandler(const std::string& code);
  void AppInfoLoadedHandler(const AppInfoData& info);

  CrosspromoLoadersFactory* _crosspromoLoadersFactory = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  PlexaWebLoader* _plexaWebLoader = nullptr;
  std::unique_ptr<AppInfosLoader> _appInfosLoader;
  std::unique_ptr<ResourcesLoader> _resourcesLoader;
  std::map<std::string, AppInfoData> _appsInfoData;
  engine::Connections _subscriptions;
};

}  // namespace plexa

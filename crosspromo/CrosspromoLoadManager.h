#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "plexa/AppInfoData.h"

namespace ui {
class ILocalizationController;
}

namespace plexa {

class AppInfosLoader;
class CrosspromoLoadersFactory;
class PlexaDataHolder;
class ResourcesLoader;

/// Keeps the promoted apps' information in memory and their media in the cache folder:
/// the back-fill, featured and icon data and a language change queue the apps they name;
/// each arriving information queues its media.
class CrosspromoLoadManager : public engine::Behaviour, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  CrosspromoLoadManager();
  ~CrosspromoLoadManager() override;

  void Inject(di::Container& c) override;
  void Initialize() override;
  void Dispose() override;

  /// The kept information of that app, or null.
  const AppInfoData* GetAppInfo(const std::string& bundleId) const;
  /// True when a copy at that cache path passed its check (`MediaCheck`). A copy not seen yet
  /// in this run, or changed since, is checked now; one that fails is dropped (with a log
  /// line) and fetched again when its download is known.
  bool IsResourceLoaded(const std::string& path);
  /// A sprite of the image at that cache path (100 pixels a unit); null when the file is
  /// missing or does not decode, and such a file is dropped as IsResourceLoaded drops it.
  /// The same bytes as last time give the same sprite, without decoding again.
  std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);

  AppInfosLoader& AppInfos() { return *_appInfosLoader; }
  ResourcesLoader& Resources() { return *_resourcesLoader; }

 private:
  void BackFillHandler();
  void FeaturedHandler();
  void IconHandler();
  void LanguageHandler(const std::string& code);
  void AppInfoLoadedHandler(const AppInfoData& info);
  void ResourceLoadedHandler(const std::string& path);

  // What identifies one version of a cached file.
  struct FileStamp {
    uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::string& path);
  void Drop(const std::string& path, const std::string& reason);

  CrosspromoLoadersFactory* _crosspromoLoadersFactory = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  std::unique_ptr<AppInfosLoader> _appInfosLoader;
  std::unique_ptr<ResourcesLoader> _resourcesLoader;
  std::map<std::string, AppInfoData> _appsInfoData;
  // Cache paths whose copy passed its check, as it was then.
  std::map<std::string, FileStamp> _checkedFiles;
  // The last picture decoded from each cache path, and the bytes it came from.
  struct Picture {
    size_t size = 0;
    size_t hash = 0;
    std::shared_ptr<const engine::Sprite> sprite;
  };
  std::map<std::string, Picture> _pictures;
  engine::Connections _subscriptions;
};

}  // namespace plexa

#pragma once
#include <functional>
#include <optional>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "plexa/AppInfoData.h"
#include "plexa/AssetBundlesData.h"
#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "plexa/IconData.h"
#include "plexa/MediationData.h"
#include "plexa/MonetizationData.h"
#include "plexa/PlatformData.h"

namespace plexa {

class PlexaDataHolder;
class PlexaLoadersFactory;

/// Fills the data holder: at start the cached monetisation data at once, then the cascade
/// platform data -> app information, monetisation, asset bundles -> mediation and the three
/// cross-promotion kinds. After the app has been paused once, each return to the foreground
/// fetches again the kinds that change often once they are older than the refresh interval.
/// Its initialise step runs after every other (order 10), so all listeners are subscribed.
class PlexaController : public engine::Behaviour, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  static constexpr int ExecutionOrder = 10;

  void Inject(di::Container& c) override;
  void Initialize() override;
  void OnApplicationPause(bool pauseStatus) override;

  void PlatformDataLoadedHandler(std::optional<PlatformData> data);
  void AppInfoDataLoadedHandler(std::optional<AppInfoData> data);
  void MonetizationDataLoadedHandler(std::optional<MonetizationData> data);
  void MediationDataLoadedHandler(std::optional<MediationData> data);
  void CrosspromoBackFillDataLoadedHandler(std::optional<BackFillData> data);
  void CrosspromoFeaturedDataLoadedHandler(std::optional<FeaturedData> data);
  void CrosspromoIconDataLoadedHandler(std::optional<IconData> data);
  void AssetBundlesDataLoadedHandler(std::optional<AssetBundlesData> data);

  /// True when the kind exists and its last store is at least the refresh interval old.
  bool NeedToRefresh(const AbstractPlexaData* data) const;
  /// 60 s in a debug build, an hour otherwise.
  double _configsRefreshTimeInSeconds() const;

 private:
  // Each starts one load routine with the holder's platform, category and identifier.
  void LoadAppInfo(std::function<void(std::optional<AppInfoData>)> handler);
  void LoadMonetizationData();
  void LoadMediationData();
  void LoadAssetBundlesData();
  void LoadCrosspromoBackFillData();
  void LoadCrosspromoFeaturedData();
  void LoadCrosspromoIconData();

  PlexaDataHolder* _plexaDataHolder = nullptr;
  PlexaLoadersFactory* _plexaLoadersFactory = nullptr;
  bool _refreshEnabled = false;
};

}  // namespace plexa

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "plexa/AppInfoData.h"
#include "plexa/AssetBundlesData.h"
#include "plexa/CrosspromoData.h"
#include "plexa/MediationData.h"
#include "plexa/MonetizationData.h"
#include "plexa/Platform.h"
#include "plexa/PlatformData.h"

namespace plexa {

/// The services SDK's remote configuration as last received, shared read-only by its users.
/// Each store replaces one kind, stamps its `LastUpdateTime` and then raises that kind's event,
/// so a handler reads the new value from the holder. A kind given as none (a missing or
/// unreadable file) changes nothing and raises nothing; a stored kind is never cleared.
class PlexaDataHolder {
 public:
  engine::Sink<> OnPlatformDataUpdated() { return engine::Sink<>(onPlatformDataUpdated_); }
  engine::Sink<> OnAppInfoDataUpdated() { return engine::Sink<>(onAppInfoDataUpdated_); }
  engine::Sink<> OnMediationDataUpdated() { return engine::Sink<>(onMediationDataUpdated_); }
  engine::Sink<> OnMonetizationDataUpdated() { return engine::Sink<>(onMonetizationDataUpdated_); }
  engine::Sink<> OnCrosspromoBackFillDataUpdated() { return engine::Sink<>(onCrosspromoBackFillDataUpdated_); }
  engine::Sink<> OnCrosspromoFeaturedDataUpdated() { return engine::Sink<>(onCrosspromoFeaturedDataUpdated_); }
  engine::Sink<> OnCrosspromoIconDataUpdated() { return engine::Sink<>(onCrosspromoIconDataUpdated_); }
  engine::Sink<> OnAssetBundlesDataUpdated() { return engine::Sink<>(onAssetBundlesDataUpdated_); }

  /// This app's application identifier; set once at the SDK's start.
  const std::string& BundleId() const { return bundleId_; }
  void SetBundleId(std::string bundleId) { bundleId_ = std::move(bundleId); }
  /// `Android` or `iOS`; set once at the SDK's start.
  plexa::Platform Platform() const { return platform_; }
  void SetPlatform(plexa::Platform platform) { platform_ = platform; }
  /// The category of the platform data that lists this app; empty until found.
  const std::string& CategoryId() const { return categoryId_; }

  // The last value of each kind, or null.
  std::shared_ptr<const plexa::PlatformData> PlatformData() const { return platformData_; }
  std::shared_ptr<const plexa::AppInfoData> AppInfoData() const { return appInfoData_; }
  std::shared_ptr<const plexa::MonetizationData> MonetizationData() const { return monetizationData_; }
  std::shared_ptr<const plexa::MediationData> MediationData() const { return mediationData_; }
  std::shared_ptr<const plexa::AssetBundlesData> AssetBundlesData() const { return assetBundlesData_; }
  /// Null until the first of the three cross-promotion kinds arrives.
  const plexa::CrosspromoData* CrosspromoData() const { return crosspromoData_ ? &*crosspromoData_ : nullptr; }

  /// Also finds this app's `CategoryId` in it (empty when no category lists the app).
  void SetPlatformData(std::optional<plexa::PlatformData> data);
  void SetAppInfoData(std::optional<plexa::AppInfoData> data);
  void SetMonetizationData(std::optional<plexa::MonetizationData> data);
  void SetMediationData(std::optional<plexa::MediationData> data);
  void SetCrosspromoBackFillData(std::optional<plexa::BackFillData> data);
  void SetCrosspromoFeaturedData(std::optional<plexa::FeaturedData> data);
  void SetCrosspromoIconData(std::optional<plexa::IconData> data);
  void SetAssetBundlesData(std::optional<plexa::AssetBundlesData> data);

 private:
  engine::Event<> onPlatformDataUpdated_;
  engine::Event<> onAppInfoDataUpdated_;
  engine::Event<> onMediationDataUpdated_;
  engine::Event<> onMonetizationDataUpdated_;
  engine::Event<> onCrosspromoBackFillDataUpdated_;
  engine::Event<> onCrosspromoFeaturedDataUpdated_;
  engine::Event<> onCrosspromoIconDataUpdated_;
  engine::Event<> onAssetBundlesDataUpdated_;

  std::string bundleId_;
  plexa::Platform platform_ = plexa::Platform::Unknown;
  std::string categoryId_;

  std::shared_ptr<const plexa::PlatformData> platformData_;
  std::shared_ptr<const plexa::AppInfoData> appInfoData_;
  std::shared_ptr<const plexa::MonetizationData> monetizationData_;
  std::shared_ptr<const plexa::MediationData> mediationData_;
  std::shared_ptr<const plexa::AssetBundlesData> assetBundlesData_;
  std::optional<plexa::CrosspromoData> crosspromoData_;
};

}  // namespace plexa

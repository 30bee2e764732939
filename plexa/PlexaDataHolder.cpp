/*
 * Stores each kind of remote configuration and announces it. The setters share one order: leave on
 * nullopt, replace the value with a stamped read-only copy, then raise the event, so that handlers
 * find the new value in place. A reader that still holds the previous shared pointer keeps the old
 * value intact.
 */
#include "plexa/PlexaDataHolder.h"

#include "engine/Time.h"
#include "plexa/Utils.h"

namespace plexa {

namespace {
// Stamps the arrival and freezes the value: users share it read-only.
template <class T>
std::shared_ptr<const T> Stamp(T data) {
  // The stamp must be set before the value becomes const, and it overwrites any earlier time.
  data.LastUpdateTime = engine::Time::LocalNow();
  return std::make_shared<const T>(std::move(data));
}
}  // namespace

void PlexaDataHolder::SetPlatformData(std::optional<plexa::PlatformData> data) {
  if (!data) return;
  platformData_ = Stamp(std::move(*data));
  // Needs the bundle identifier set beforehand. It runs before the event so that handlers see the
  // category that belongs to the new data.
  categoryId_ = Utils::GetCategoryId(platformData_->CategoriesData, bundleId_);
  onPlatformDataUpdated_.Raise();
}

void PlexaDataHolder::SetAppInfoData(std::optional<plexa::AppInfoData> data) {
  if (!data) return;
  appInfoData_ = Stamp(std::move(*data));
  onAppInfoDataUpdated_.Raise();
}

void PlexaDataHolder::SetMonetizationData(std::optional<plexa::MonetizationData> data) {
  if (!data) return;
  monetizationData_ = Stamp(std::move(*data));
  onMonetizationDataUpdated_.Raise();
}

void PlexaDataHolder::SetMediationData(std::optional<plexa::MediationData> data) {
  if (!data) return;
  mediationData_ = Stamp(std::move(*data));
  onMediationDataUpdated_.Raise();
}

void PlexaDataHolder::SetAssetBundlesData(std::optional<plexa::AssetBundlesData> data) {
  if (!data) return;
  assetBundlesData_ = Stamp(std::move(*data));
  onAssetBundlesDataUpdated_.Raise();
}

void PlexaDataHolder::SetCrosspromoBackFillData(std::optional<plexa::BackFillData> data) {
  if (!data) return;
  // The first kind to arrive creates the group; later ones replace only their own member and leave
  // the other two alone.
  if (!crosspromoData_) crosspromoData_.emplace();
  crosspromoData_->BackFillData = Stamp(std::move(*data));
  onCrosspromoBackFillDataUpdated_.Raise();
}

void PlexaDataHolder::SetCrosspromoFeaturedData(std::optional<plexa::FeaturedData> data) {
  if (!data) return;
  if (!crosspromoData_) crosspromoData_.emplace();
  crosspromoData_->FeaturedData = Stamp(std::move(*data));
  onCrosspromoFeaturedDataUpdated_.Raise();
}

void PlexaDataHolder::SetCrosspromoIconData(std::optional<plexa::IconData> data) {
  if (!data) return;
  if (!crosspromoData_) crosspromoData_.emplace();
  crosspromoData_->IconData = Stamp(std::move(*data));
  onCrosspromoIconDataUpdated_.Raise();
}

}  // namespace plexa

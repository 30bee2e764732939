/*
 * Keeps one IconAd for each icon form and routes calls to it by type, while Refresh hands the same
 * localization entry to all of them. A type with no ad gives false, an empty string or no action,
 * so callers need no check of their own.
 */
#include "crosspromo/IconController.h"

namespace plexa {

IconController::IconController(std::unique_ptr<IconAd> smallIcon, std::unique_ptr<IconAd> bigIcon,
                               std::unique_ptr<IconAd> popupWinIcon) {
  _iconAds.emplace(CrosspromoIconType::Small, std::move(smallIcon));
  _iconAds.emplace(CrosspromoIconType::Big, std::move(bigIcon));
  _iconAds.emplace(CrosspromoIconType::WinPopup, std::move(popupWinIcon));
}

void IconController::Refresh(const IconData& iconData, const std::string& languageCode) {
  const IconLocalizationData* entry = iconData.GetLocalization(languageCode);
  if (!entry) return;
  _localizationData = *entry;
  // Each ad drops its counters here and builds new ones if the entry has a row for its form, even
  // when the entry is unchanged.
  for (auto& [type, ad] : _iconAds) ad->Refresh(*entry);
}

IconAd* IconController::Find(CrosspromoIconType type) const {
  auto it = _iconAds.find(type);
  return it == _iconAds.end() ? nullptr : it->second.get();
}

bool IconController::IsAvailable(CrosspromoIconType type) const {
  const IconAd* ad = Find(type);
  return ad && ad->IsAvailable();
}

void IconController::Show(CrosspromoIconType type) {
  if (IconAd* ad = Find(type)) ad->Show();
}

void IconController::Click(CrosspromoIconType type) {
  if (IconAd* ad = Find(type)) ad->Click();
}

std::string IconController::GetUrl(const AppInfoData& appInfoData, CrosspromoIconType type) const {
  IconAd* ad = Find(type);
  return ad ? ad->GetUrl(appInfoData) : std::string();
}

std::string IconController::CurrentAppBundleId() const {
  return _localizationData ? _localizationData->BundleId.value_or("") : "";
}

}  // namespace plexa

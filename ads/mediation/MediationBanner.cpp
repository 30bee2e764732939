/*
 * Keeps at most one banner zone as the shown one, which Hide and Pause act on.
 */
#include "ads/mediation/MediationBanner.h"

namespace ads::mediation {

void MediationBanner::Show() {
  // Hiding comes first, so the old banner goes even when no zone is loaded.
  Hide();
  Show(GetAdsZone());
}

void MediationBanner::Show(IAdsZone* zone) {
  auto* banner = dynamic_cast<IBannerZone*>(zone);
  if (!banner) return;
  _showedBannerZone = banner;
  banner->Show();
}

void MediationBanner::Hide() {
  if (!_showedBannerZone) return;
  _showedBannerZone->Hide();
  _showedBannerZone = nullptr;
}

void MediationBanner::Pause(bool status) {
  if (_showedBannerZone) _showedBannerZone->Pause(status);
}

}  // namespace ads::mediation

/*
 * Reports the player's monetization status at start and again whenever ads are disabled or
 * everything is unlocked.
 */
#include "services/MonetizationStatusProperty.h"

namespace services {

void MonetizationStatusProperty::Inject(di::Container& c) {
  AbstractAnalyticsUserProperty::Inject(c);
  _contentService = &c.Resolve<core::IContentService>();
}

void MonetizationStatusProperty::Init() {
  connections_ += _contentService->OnAdsDisabled().Subscribe([this] { Refresh(); });
  connections_ += _contentService->OnUnlockAll().Subscribe([this] { Refresh(); });
  // The subscriptions only cover later changes, so the present state is set here.
  Refresh();
}

void MonetizationStatusProperty::Refresh() {
  // Unlock-all is tested first and wins even while ads count as enabled.
  if (_contentService->IsUnlockAll()) SetValue(UnlockAllStatus);
  else if (_contentService->AdsEnabled()) SetValue(AdsStatus);
  else SetValue(NoAdsStatus);
}

}  // namespace services

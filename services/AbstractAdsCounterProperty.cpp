/*
 * Keeps a running count of ad shows in the preferences and reports it as a user property. Init
 * reports the stored value, then each matching show raises it by one: a stored 4 becomes 5, is
 * saved and is sent.
 */
#include "services/AbstractAdsCounterProperty.h"

#include "engine/Prefs.h"

namespace services {

void AbstractAdsCounterProperty::Inject(di::Container& c) {
  AbstractAnalyticsUserProperty::Inject(c);
  _advertismentController = &c.Resolve<ads::AdvertismentController>();
}

std::string AbstractAdsCounterProperty::_prefsName() const {
  // The property's text is part of the key, so changing it would restart the count from 0.
  return "ADS_COUNTER_" + std::string(ToString(_property()));
}

void AbstractAdsCounterProperty::Init() {
  showed_ = _advertismentController->OnShowed().Subscribe(
      [this](const std::string& id, ads::AdType type, const std::string&) { OnShowed(id, type); });
  SetValue(std::to_string(engine::PlayerPrefs::GetInt(_prefsName(), 0)));
}

void AbstractAdsCounterProperty::OnShowed(const std::string& adBehaviorId, ads::AdType adType) {
  if (adType != _adType()) return;
  if (adBehaviorId.find("CrosspromoFeatured") != std::string::npos ||
      adBehaviorId.find("CrosspromoBackFill") != std::string::npos)
    return;
  int count = engine::PlayerPrefs::GetInt(_prefsName(), 0) + 1;
  engine::PlayerPrefs::SetInt(_prefsName(), count);
  SetValue(std::to_string(count));
}

}  // namespace services

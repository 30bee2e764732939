/*
 * Turns ad activity into analytics texts made of the current screen, the ad type and an action.
 * Offers come in by direct call, while shows and clicks arrive through the subscriptions made in
 * Init, which needs the pointers from Inject. All of them meet in Send, which builds the text and
 * logs it.
 */
#include "services/CrAdsEventsGroup.h"

#include <cctype>

#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"

namespace services {
namespace {

std::string LowerName(ads::AdType type) {
  std::string name(ads::ToString(type));
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

const char* ActionName(CrAdsEventsGroup::Action action) {
  return action == CrAdsEventsGroup::Action::show ? "show" : "click";
}

}  // namespace

void CrAdsEventsGroup::Inject(di::Container& c) {
  AbstractEventsGroup::Inject(c);
  _advertismentController = &c.Resolve<ads::AdvertismentController>();
}

// Call it once, after Inject: a second call would add the subscriptions again and double the
// events.
CrAdsEventsGroup& CrAdsEventsGroup::Init() {
  // Clearing the cache lets a return to the same screen log its offer again.
  connections_ += _eventsSender->FunnelsEventsGroup().OnChangeScreen().Subscribe([this] { _cachedScreen = ""; });
  connections_ += _advertismentController->OnShowed().Subscribe(
      [this](const std::string&, ads::AdType type, const std::string& tag) { OnShowed(type, tag); });
  connections_ += _advertismentController->OnClicked().Subscribe(
      [this](const std::string&, ads::AdType type) { OnClicked(type); });
  return *this;
}

void CrAdsEventsGroup::ShowAdElement(ads::AdType adType) {
  if (adType == ads::AdType::Banner) return;
  const auto& screen = GetScreenId();
  if (_cachedScreen == screen) return;  // two empties are equal: nothing before the first screen
  _cachedScreen = screen;
  Send(adType, Action::show);
}

void CrAdsEventsGroup::OnShowed(ads::AdType adType, const std::string& tag) {
  switch (adType) {
    case ads::AdType::Interstitial:
    case ads::AdType::Rewarded:
      // Only an ad the player chose carries a tag; automatic interstitials pass none.
      if (!tag.empty()) Send(adType, Action::click);
      break;
    case ads::AdType::Banner:
      // Logged here because ShowAdElement skips banners.
      Send(adType, Action::show);
      break;
    default:
      break;
  }
}

void CrAdsEventsGroup::OnClicked(ads::AdType adType) {
  if (adType == ads::AdType::Banner) Send(adType, Action::click);
}

void CrAdsEventsGroup::Send(ads::AdType adType, Action action) {
  // Without a screen id the text starts with the dash.
  LogEvent(GetScreenId().value_or("") + "-" + LowerName(adType) + "-" + ActionName(action));
}

}  // namespace services

/*
 * Starts the AdMob SDK, builds the request for each load and translates banner positions and sizes
 * into the SDK's terms. The zones call CreateAdRequest when they load, and Register enters the
 * adapter and its three zone classes under string names for the mediation to find.
 */
#include "ads/mediation/admob/AdMobAdapter.h"

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/admob/AdMobBannerZone.h"
#include "ads/mediation/admob/AdMobInterstitialZone.h"
#include "ads/mediation/admob/AdMobRewardZone.h"
#include "engine/GameObject.h"
#include "engine/RunLocal.h"
#include "sdk/admob/MobileAds.h"

namespace ads::mediation::admob {

AdMobAdapter::AdMobAdapter()
    : _bannersSize{{sdk::admob::AdSize::Banner, {320, 50}}, {sdk::admob::AdSize::Leaderboard, {728, 90}}} {}

void AdMobAdapter::Init() {
  AbstractMediationNetworkAdapter::Init();
  // On iOS this pauses the app while a full-screen ad covers it.
  sdk::admob::MobileAds::SetiOSAppPauseOnBackground(true);
  sdk::admob::MobileAds::Initialize([](sdk::admob::InitializationStatus) {});
}

std::vector<std::string>& AdMobAdapter::TestDevices() {
  static engine::RunLocal<std::vector<std::string>> devices;
  return *devices;
}

sdk::admob::AdRequest AdMobAdapter::CreateAdRequest() const {
  sdk::admob::AdRequest::Builder builder;
  // Without a controller the request is built as outside test mode, with no test devices.
  if (_mediationController && _mediationController->IsTestMode()) {
    builder.AddTestDevice("SIMULATOR");
    for (const auto& id : TestDevices()) builder.AddTestDevice(id);
  }
  return builder.Build();
}

sdk::admob::AdPosition AdMobAdapter::GetBannerPosition(ads::BannerPosition position) {
  return position == ads::BannerPosition::Top ? sdk::admob::AdPosition::Top : sdk::admob::AdPosition::Bottom;
}

std::pair<int, int> AdMobAdapter::GetBannerSize(sdk::admob::AdSize size) const {
  auto it = _bannersSize.find(size);
  // The fallback relies on the Banner entry made in the constructor; without it, at() would throw
  // for an unknown size.
  return it != _bannersSize.end() ? it->second : _bannersSize.at(sdk::admob::AdSize::Banner);
}

void AdMobAdapter::Register() {
  // The names are literals, not taken from the C++ classes, so renaming a class leaves its
  // registered name unchanged.
  const std::string ns = "PLEXA.Mediation.Adapters.AdMob.";
  AdaptersData::RegisterAdapter<AdMobAdapter>(ns + "AdMobAdapter");
  AdaptersData::RegisterZone<AdMobBannerZone, AdMobAdapter>(ns + "AdMobBannerZone");
  AdaptersData::RegisterZone<AdMobInterstitialZone, AdMobAdapter>(ns + "AdMobInterstitialZone");
  AdaptersData::RegisterZone<AdMobRewardZone, AdMobAdapter>(ns + "AdMobRewardZone");
}

}  // namespace ads::mediation::admob

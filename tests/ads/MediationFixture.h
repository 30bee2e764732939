#pragma once
// A world with the facade, the mediation and the AdMob stand-in, driven by the simulated
// clock; the remote data and the age are given by the test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationInstaller.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"
#include "core/COPPA.h"
#include "core/IInternetConnection.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "plexa/PlexaDataHolder.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"
#include "support/WorldFixture.h"

namespace testing_support {

class FakeInternet : public core::IInternetConnection {
 public:
  bool IsInternetExists() const override { return online; }
  void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail, core::LostInternetMessage) override {
    (online ? onSuccess : onFail)();
  }
  void ShowLostInternetMessage(core::LostInternetMessage, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  bool online = true;
};

struct Zone {
  plexa::MediationNetwork network;
  std::string id;
};

inline plexa::MediationAdTypeData AdTypeData(ads::AdType type, std::vector<Zone> zones) {
  plexa::MediationAdTypeData d;
  d.AdType = type;
  d.ZonesData.emplace();
  for (auto& z : zones) {
    plexa::MediationZoneData zd;
    zd.Network = z.network;
    if (!z.id.empty()) zd.DefaultZoneId = z.id;
    d.ZonesData->push_back(zd);
  }
  return d;
}

inline plexa::MediationData AdMobData(std::vector<plexa::MediationAdTypeData> types, std::string appId = "ca-app-1") {
  plexa::MediationData data;
  data.AdaptersData.emplace();
  data.AdaptersData->AdMobAdapterData = plexa::AdMobAdapterData{appId};
  data.AdTypesData = std::move(types);
  return data;
}

class MediationFixture : public WorldFixture {
 protected:
  void TearDown() override {
    sdk::admob::MobileAds::Kit().WaitIdle();
    WorldFixture::TearDown();
  }

  void Build(bool thirdPartyAds = true) {
    world->RegisterScene("Logo", [](engine::SceneBuilder&) {});
    world->RegisterScene("MainMenu", [](engine::SceneBuilder&) {});
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<core::IInternetConnection>().FromInstance(&internet);
      c.Bind<core::COPPA>().AsSingle();
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, nullptr);
      c.Bind<plexa::PlexaDataHolder>().AsSingle();
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      ads::mediation::MediationInstaller::Install(c);
      if (extraBindings) extraBindings(c);
    });
    auto& c = world->projectContainer();
    holder = &c.Resolve<plexa::PlexaDataHolder>();
    controller = &c.Resolve<ads::mediation::MediationController>();
    provider = &c.Resolve<ads::mediation::MediationAdBehavior>();
    facade = &c.Resolve<ads::AdvertismentController>();
    coppa = &c.Resolve<core::COPPA>();
    levelChanger = &c.Resolve<core::LevelChanger>();
    plexa::AppInfoData info;
    info.MediationModulesStatuses.emplace();
    info.MediationModulesStatuses->ThirdPartyAds = thirdPartyAds;
    holder->SetAppInfoData(info);
  }

  /// Builds, stores an age and hands over this mediation data: the mediation starts at once.
  void StartWith(std::vector<plexa::MediationAdTypeData> types) {
    Build();
    coppa->SetAge(7);
    holder->SetMediationData(AdMobData(std::move(types)));
    ASSERT_TRUE(controller->Initiated());
  }

  /// Runs frames until the network's thread and the main-thread queue are both quiet.
  void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      kit().WaitIdle();
      world->Step();
    }
  }

  /// Lets the full-screen ad just asked for play for `seconds`, then closes it; false when none showed.
  bool PlayAndCloseAd(double seconds) {
    Settle();
    Advance(seconds);
    Settle();
    sdk::FullScreenAdScreen* ad = sdk::FullScreenAdScreen::Current();
    if (!ad) return false;
    ad->Close();
    Settle();
    return true;
  }

  static sdk::AdNetworkKit& kit() { return sdk::admob::MobileAds::Kit(); }

  /// The trace's "ad" lines, without their times.
  static std::vector<std::string> AdLines() {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines("ad")) out.push_back(l.text);
    return out;
  }

  /// Bound after the mediation, in the same container.
  std::function<void(di::Container&)> extraBindings;
  RecordingDebugService debug;
  FakeContentService content;
  FakeInternet internet;
  plexa::PlexaDataHolder* holder = nullptr;
  ads::mediation::MediationController* controller = nullptr;
  ads::mediation::MediationAdBehavior* provider = nullptr;
  ads::AdvertismentController* facade = nullptr;
  core::COPPA* coppa = nullptr;
  core::LevelChanger* levelChanger = nullptr;
};

}  // namespace testing_support

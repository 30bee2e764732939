/*
 * Sets up the complete ad stack in a project container and gives tests the means to drive and
 * observe it. The data helpers describe zones and adapters; StartWith or StartWithData builds the
 * container and hands that data over, which starts the mediation. After that Settle and Advance
 * move the networks' threads, the main-thread queue and the clock, while Listen and AdLines turn
 * the outcome into strings that can be compared as lists. Build fills the pointers to the resolved
 * services, so anything that uses them has to come after it.
 */
#pragma once
// A world with the facade, the mediation and the ad network stand-ins, driven by the
// simulated clock; the remote data, the age and the consent store are given by the test.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationFactory.h"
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
  // Answers within the call, by the current value of `online`. The chosen callback is called
  // unchecked, so callers must pass a real function for that outcome.
  void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail, core::LostInternetMessage) override {
    (online ? onSuccess : onFail)();
  }
  void ShowLostInternetMessage(core::LostInternetMessage, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  bool online = true;
};

// An empty id means that the zone's DefaultZoneId is left unset, not set to an empty string.
struct Zone {
  plexa::MediationNetwork network;
  std::string id;
};

inline plexa::MediationAdTypeData AdTypeData(ads::AdType type, std::vector<Zone> zones) {
  plexa::MediationAdTypeData d;
  d.AdType = type;
  // Created even when `zones` is empty, so the list is then present with no entries instead of
  // absent.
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
  // The adapters' record is optional and must exist before an adapter is put in it. Only AdMob is
  // filled in here, so the other networks have no adapter data.
  data.AdaptersData.emplace();
  data.AdaptersData->AdMobAdapterData = plexa::AdMobAdapterData{appId};
  data.AdTypesData = std::move(types);
  return data;
}

/// AdMob's data with IronSource and EngineAds enabled too.
inline plexa::MediationData NetworksData(std::vector<plexa::MediationAdTypeData> types) {
  // Starts from AdMobData because that has already created AdaptersData, which the next lines
  // dereference.
  auto data = AdMobData(std::move(types));
  data.AdaptersData->IronSourceAdapterData = plexa::IronSourceAdapterData{std::string("is-app")};
  data.AdaptersData->EngineAdsAdapterData = plexa::EngineAdsAdapterData{std::string("1000001")};
  return data;
}

class MediationFixture : public WorldFixture {
 protected:
  // The networks' threads are let finish while the world still exists; otherwise a late callback
  // could reach objects that are being torn down.
  void TearDown() override {
    for (auto* k : sdk::AdNetworks()) k->WaitIdle();
    WorldFixture::TearDown();
  }

  template <class Consent = ads::WithOutConsent>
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
      ads::AdvertismentInstaller<ads::AdvertismentController, Consent>::Install(c);
      ads::mediation::MediationInstaller::Install(c);
      // Set `extraBindings` before Build or any Start: it is read once, here, and a later value
      // has no effect.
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
    // Handed over after the services were resolved, so the mediation objects already exist when
    // the module status arrives.
    holder->SetAppInfoData(info);
  }

  /// Builds, stores an age and hands over this mediation data: the mediation starts at once.
  void StartWith(std::vector<plexa::MediationAdTypeData> types) { StartWithData(AdMobData(std::move(types))); }
  template <class Consent = ads::WithOutConsent>
  void StartWithData(plexa::MediationData data) {
    Build<Consent>();
    // The mediation starts inside SetMediationData, with no frame run, as the ASSERT checks.
    // Whatever the start depends on has to be set by then: the age here, and the networks'
    // settings and unit answers in the test before this call.
    coppa->SetAge(7);
    holder->SetMediationData(std::move(data));
    ASSERT_TRUE(controller->Initiated());
  }

  /// Runs frames until the networks' threads and the main-thread queue are all quiet.
  void Settle(int frames = 3) {
    // Each pass waits for the threads and then runs a frame that delivers what they queued. That
    // frame may ask for new loads, hence several passes; a longer chain of answers needs more than
    // the default three.
    for (int i = 0; i < frames; ++i) {
      for (auto* k : sdk::AdNetworks()) k->WaitIdle();
      world->Step();
    }
  }

  /// Lets the full-screen ad just asked for play for `seconds`, then closes it; false when none showed.
  bool PlayAndCloseAd(double seconds) {
    // The first Settle lets the show reach the screen before its playing time is counted, the
    // second lets the end of that time be processed.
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
  /// The adapter the factory made for the network.
  template <class Adapter>
  Adapter& AdapterOf(plexa::MediationNetwork network) {
    auto& f = world->projectContainer().Resolve<ads::mediation::MediationFactory>();
    // The cast is not checked, so Adapter must be the very class the factory made for this
    // network.
    return *static_cast<Adapter*>(f.Adapters().at(network));
  }

  /// The trace's "ad" lines, without their times.
  static std::vector<std::string> AdLines() {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines("ad")) out.push_back(l.text);
    return out;
  }

  /// Asks, shows and closes round after round while the networks answer, show and close on
  /// their own threads. Checks that facade events come, and only on the main thread.
  void Stress(int rounds) {
    // Must be called on the main thread, because the thread seen here is the one that events are
    // measured against. The counters are atomic since a misplaced event would raise them from
    // another thread.
    const auto main = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::atomic<int> events{0};
    auto count = [&] {
      ++events;
      if (std::this_thread::get_id() != main) ++offMain;
    };
    // The handlers refer to this function's locals, so their connections are kept in a local as
    // well and not in `cs`.
    engine::Connections counting;
    counting += facade->OnLoaded().Subscribe([&](const std::string&, ads::AdType) { count(); });
    counting += facade->OnShowed().Subscribe([&](const std::string&, ads::AdType, const std::string&) { count(); });
    counting += facade->OnClosed().Subscribe([&](const std::string&, ads::AdType) { count(); });
    for (int round = 0; round < rounds; ++round) {
      for (auto type : {ads::AdType::Interstitial, ads::AdType::Rewarded})
        if (facade->IsAvailable(type)) facade->Show(type, "stress");
      provider->Show(ads::AdType::Banner, "");
      controller->MediationBanner()->Load(true);
      controller->MediationInterstitial()->Load(true);
      controller->MediationReward()->Load(true);
      Advance(0.1);
      // An ad may or may not be up, as availability and fill vary from round to round, so a
      // missing screen is no error here.
      if (auto* screen = sdk::FullScreenAdScreen::Current()) screen->Close();
      // More than the 10 s load time-out, so a load still unanswered in this round is given up
      // before the next one starts.
      Advance(11);  // lets time-outs fire too
    }
    Settle();
    // Without this check the next one would also pass when no event came at all.
    EXPECT_GT(events.load(), 0);
    EXPECT_EQ(offMain.load(), 0);
  }

  /// Every provider report, as the facade hears it, into `heard`.
  void Listen() {
    // Entries read "loaded AdMob<i> Interstitial", the id followed by the type; a reward has the
    // id alone, and tags are left out. Failures are not recorded here, so tests look for them in
    // the debug lines or the trace. The facade must have been resolved before this is called.
    auto add = [this](std::string s) { heard.push_back(std::move(s)); };
    auto n = [](ads::AdType t) { return std::string(ads::ToString(t)); };
    cs += facade->OnLoaded().Subscribe([=](const std::string& id, ads::AdType t) { add("loaded " + id + " " + n(t)); });
    cs += facade->OnShowed().Subscribe(
        [=](const std::string& id, ads::AdType t, const std::string&) { add("showed " + id + " " + n(t)); });
    cs += facade->OnClosed().Subscribe([=](const std::string& id, ads::AdType t) { add("closed " + id + " " + n(t)); });
    cs += facade->OnClicked().Subscribe([=](const std::string& id, ads::AdType t) { add("clicked " + id + " " + n(t)); });
    cs += facade->OnRewardRecieved().Subscribe([=](const std::string& id, const std::string&) { add("reward " + id); });
  }
  std::vector<std::string> heard;
  engine::Connections cs;

  /// Bound after the mediation, in the same container.
  std::function<void(di::Container&)> extraBindings;
  // These doubles are bound by pointer and belong to the fixture, so a test can change them, such
  // as `online`, while the world runs.
  RecordingDebugService debug;
  FakeContentService content;
  FakeInternet internet;
  // From here down the pointers are null until Build sets them; the objects belong to the project
  // container, not to the fixture.
  plexa::PlexaDataHolder* holder = nullptr;
  ads::mediation::MediationController* controller = nullptr;
  ads::mediation::MediationAdBehavior* provider = nullptr;
  ads::AdvertismentController* facade = nullptr;
  core::COPPA* coppa = nullptr;
  core::LevelChanger* levelChanger = nullptr;
};

}  // namespace testing_support

/*
 * Checks the ads facade between a scripted provider and recorded listeners. Build() binds the
 * doubles and resolves the facade, Listen() records what it passes on, and the tests then raise
 * provider reports or request shows. Reports are expected to wait until Step() runs a frame,
 * whichever thread raised them, and to arrive in order on the main thread, each after its log
 * line. Other tests cover which shows reach the provider, the fallback between two ad types, and
 * what happens to reports around Dispose().
 */
#include "ads/AdvertismentController.h"

#include <gtest/gtest.h>

#include <atomic>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "ads/AdsTestDoubles.h"
#include "engine/Log.h"
#include "support/WorldFixture.h"

namespace {

using ads::AdType;
using testing_support::FakeAdBehavior;

class AdvertismentControllerTest : public testing_support::WorldFixture {
 protected:
  // Binds the fixture's own doubles as instances, so what a test sets on them is what the facade
  // sees. Without a provider the interface stays unbound, which is how that case is tested. The
  // facade pointer belongs to the container.
  void Build(bool withProvider = true) {
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      if (withProvider) c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
    });
    facade = &world->projectContainer().Resolve<ads::AdvertismentController>();
  }

  // Records every facade report as "<event> <args>", with the thread it came on and whether
  // the facade's log line for it was already written.
  void Listen() {
    // The subscriptions below capture by value because add and name are locals that are gone when
    // Listen() returns, while the reports arrive later.
    auto add = [this](std::string text) {
      received.push_back(text);
      threads.push_back(std::this_thread::get_id());
      // The newest line must carry the ads tag at the moment the listener runs. The size check
      // comes first because back() on an empty vector is undefined.
      loggedBefore.push_back(debug.lines.size() > 0 && debug.lines.back().find("DEBUG_ADS: ") == 0);
    };
    auto name = [](AdType t) { return std::string(ads::ToString(t)); };
    connections += facade->OnAdvertismentInit().Subscribe([=](const std::string& id) { add("init " + id); });
    connections += facade->OnLoaded().Subscribe([=](const std::string& id, AdType t) { add("loaded " + id + " " + name(t)); });
    // The facade's report leaves out the provider's error text, so a test has to look for that
    // text in the log.
    connections += facade->OnFailedLoad().Subscribe([=](const std::string& id, AdType t) { add("failedLoad " + id + " " + name(t)); });
    connections += facade->OnClosed().Subscribe([=](const std::string& id, AdType t) { add("closed " + id + " " + name(t)); });
    connections += facade->OnFinished().Subscribe([=](const std::string& id, AdType t) { add("finished " + id + " " + name(t)); });
    connections += facade->OnShowed().Subscribe(
        [=](const std::string& id, AdType t, const std::string& tag) { add("showed " + id + " " + name(t) + " " + tag); });
    connections += facade->OnFailedShowed().Subscribe([=](const std::string& id, AdType t) { add("failedShowed " + id + " " + name(t)); });
    connections += facade->OnClicked().Subscribe([=](const std::string& id, AdType t) { add("clicked " + id + " " + name(t)); });
    connections += facade->OnRewardRecieved().Subscribe(
        [=](const std::string& id, const std::string& tag) { add("reward " + id + " " + tag); });
  }

  // Raises one report of each of the nine kinds. The order and arguments must stay in step with
  // kEveryReport, which is compared entry by entry.
  void RaiseEveryReport() {
    provider.init.Raise("AdMob");
    provider.loaded.Raise("AdMob<z1>", AdType::Interstitial);
    provider.failedLoad.Raise("AdMob<z2>", AdType::Interstitial, "no fill");
    provider.showed.Raise("AdMob<z1>", AdType::Rewarded, "RewardForCharacter.Nessa");
    provider.finished.Raise("AdMob<z1>", AdType::Rewarded);
    provider.reward.Raise("AdMob<z1>", "RewardForCharacter.Nessa");
    provider.closed.Raise("AdMob<z1>", AdType::Rewarded);
    provider.failedShowed.Raise("IronSource<7>", AdType::Interstitial);
    provider.clicked.Raise("EngineAds<b>", AdType::Banner);
  }

  const std::vector<std::string> kEveryReport{
      "init AdMob",
      "loaded AdMob<z1> Interstitial",
      "failedLoad AdMob<z2> Interstitial",
      "showed AdMob<z1> Rewarded RewardForCharacter.Nessa",
      "finished AdMob<z1> Rewarded",
      "reward AdMob<z1> RewardForCharacter.Nessa",
      "closed AdMob<z1> Rewarded",
      "failedShowed IronSource<7> Interstitial",
      "clicked EngineAds<b> Banner",
  };

  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService content;
  FakeAdBehavior provider;
  ads::AdvertismentController* facade = nullptr;
  engine::Connections connections;
  std::vector<std::string> received;
  std::vector<std::thread::id> threads;
  std::vector<bool> loggedBefore;
};

// No Step() is needed: building the container alone has already called the provider's Init() once.
TEST_F(AdvertismentControllerTest, StartsTheProviderAtOnce) {
  Build();
  EXPECT_TRUE(facade->IsInitialized());
  EXPECT_EQ(provider.initCalls, 1);
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdvertismentController start initiating..."));
}

TEST_F(AdvertismentControllerTest, WithNoProviderOnlyBannersAreAvailableAndShowsDoNothing) {
  Build(/*withProvider=*/false);
  // The facade counts as initialized even with nothing to start, so code waiting for it is not
  // held up.
  EXPECT_TRUE(facade->IsInitialized());
  EXPECT_TRUE(facade->IsAvailable(AdType::Banner));
  EXPECT_FALSE(facade->IsAvailable(AdType::Interstitial));
  EXPECT_FALSE(facade->IsAvailable(AdType::Rewarded));
  facade->Show(AdType::Interstitial, "tag");
  facade->ShowForced(AdType::Rewarded, "tag");
  facade->Show(AdType::Interstitial, AdType::Rewarded, "tag");
  // A frame is run so that anything the three calls had queued would happen before the check.
  Step();
  EXPECT_FALSE(engine::Log::Contains("log", "Show(AdType adType1"));
}

TEST_F(AdvertismentControllerTest, ShowRulesFollowTheAdsSwitch) {
  struct Case {
    const char* name;
    bool adsEnabled;
    bool forced;
    AdType type;
    bool reachesProvider;
  };
  // The ads switch blocks a plain show but not a forced one. Banners do not reach the provider by
  // either route, even with ads on.
  const Case cases[] = {
      {"show interstitial, ads on", true, false, AdType::Interstitial, true},
      {"show rewarded, ads on", true, false, AdType::Rewarded, true},
      {"show interstitial, ads off", false, false, AdType::Interstitial, false},
      {"forced rewarded, ads off", false, true, AdType::Rewarded, true},
      {"show banner, ads on", true, false, AdType::Banner, false},
      {"forced banner, ads on", true, true, AdType::Banner, false},
  };
  Build();
  // Nothing is loaded, yet some cases still expect a show: a single-type request is passed on
  // without asking whether the ad is ready.
  provider.SetAvailable({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    content.adsEnabled = c.adsEnabled;
    // Recorded shows pile up across the cases, so each case is judged by the growth: one more if
    // the request gets through, none otherwise.
    size_t before = provider.Shows().size();
    if (c.forced) facade->ShowForced(c.type, "t");
    else facade->Show(c.type, "t");
    auto shows = provider.Shows();
    // This has to stop the test on failure, because back() below needs at least one entry.
    ASSERT_EQ(shows.size(), before + (c.reachesProvider ? 1 : 0));
    if (c.reachesProvider) {
      EXPECT_EQ(shows.back(), std::make_pair(c.type, std::string("t")));
    }
  }
}

TEST_F(AdvertismentControllerTest, BannerIsAvailableWhateverIsLoadedOrAllowed) {
  Build();
  content.adsEnabled = false;
  provider.SetAvailable({});
  EXPECT_TRUE(facade->IsAvailable(AdType::Banner));
  EXPECT_FALSE(facade->IsAvailable(AdType::Interstitial));
  // Ads are still switched off here. Availability of an interstitial follows the provider alone;
  // the switch matters when showing.
  provider.SetAvailable({AdType::Interstitial});
  EXPECT_TRUE(facade->IsAvailable(AdType::Interstitial));
}

TEST_F(AdvertismentControllerTest, ReportsRaisedOnTheMainThreadArriveAtTheNextFrameAfterTheirLogLine) {
  Build();
  Listen();
  RaiseEveryReport();
  // Even on the main thread a report is queued and not delivered inside Raise(), so listeners do
  // not run in the middle of the provider's call.
  EXPECT_TRUE(received.empty());
  Step();
  EXPECT_EQ(received, kEveryReport);
  for (bool logged : loggedBefore) EXPECT_TRUE(logged);
  // The log keeps what the listeners' report omits: here the reason "no fill" for the failed load.
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMob<z2> on failed load: Interstitial with error: no fill"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMob<z1> reward recieved: RewardForCharacter.Nessa"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: EngineAds<b> On click: Banner"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMob initialized"));
}

TEST_F(AdvertismentControllerTest, ReportsFromAnotherThreadReachListenersOnlyOnTheMainThreadInOrder) {
  Build();
  Listen();
  const auto mainThread = std::this_thread::get_id();
  // Build() has already logged its start line, so later checks count from here and not from zero.
  size_t linesBefore = debug.lines.size();
  std::thread network([this] {
    for (int round = 0; round < 20; ++round) RaiseEveryReport();
  });
  // Joining first means that the worker is finished before the unguarded records are read, and
  // that the full batch is waiting.
  network.join();
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(debug.lines.size(), linesBefore) << "the facade logs only on the main thread";
  Step();
  // Nine kinds over 20 rounds make 180 reports, and a single Step() must deliver the whole batch.
  ASSERT_EQ(received.size(), kEveryReport.size() * 20);
  for (size_t i = 0; i < received.size(); ++i) {
    // The sequence repeats every nine entries, so received[9] must again be "init AdMob" and
    // received[10] the first "loaded" line.
    EXPECT_EQ(received[i], kEveryReport[i % kEveryReport.size()]);
    EXPECT_EQ(threads[i], mainThread);
    EXPECT_TRUE(loggedBefore[i]);
  }
  // Positions in threads match those in lines, so starting at linesBefore checks just the lines
  // written for these reports.
  for (size_t i = linesBefore; i < debug.threads.size(); ++i) EXPECT_EQ(debug.threads[i], mainThread);
}

TEST_F(AdvertismentControllerTest, ReportsRaisedWhileFramesRunAreAllDelivered) {
  Build();
  Listen();
  // Atomic because the worker sets it while the main loop reads it. It turns true only after the
  // last report has been raised.
  std::atomic<bool> stop{false};
  std::thread network([this, &stop] {
    for (int i = 0; i < 200; ++i) provider.loaded.Raise("AdMob<z" + std::to_string(i) + ">", AdType::Banner);
    stop = true;
  });
  while (!stop) Step();
  network.join();
  // The last reports may be raised after the loop's final frame has already emptied the queue, so
  // one more frame is needed to collect them.
  Step();
  ASSERT_EQ(received.size(), 200u);
  // One thread raises them all, so order must hold across frames too: entry 57 has to be the
  // report for z57.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(received[i], "loaded AdMob<z" + std::to_string(i) + "> Banner");
}

TEST_F(AdvertismentControllerTest, TwoTypeShowFallsBackWhenTheFirstFailsOnANetworkThread) {
  Build();
  // Both types are ready, so the first is tried and the second is kept for a failure.
  provider.SetAvailable({AdType::Interstitial, AdType::Rewarded});
  facade->Show(AdType::Interstitial, AdType::Rewarded, "speed-up");
  ASSERT_EQ(provider.Shows().size(), 1u);
  EXPECT_EQ(provider.Shows()[0], std::make_pair(AdType::Interstitial, std::string("speed-up")));

  std::thread network([this] {
    provider.failedShowed.Raise("AdMob<z1>", AdType::Rewarded);  // another type: still watching
    provider.failedShowed.Raise("AdMob<z1>", AdType::Interstitial);
    provider.failedShowed.Raise("AdMob<z1>", AdType::Interstitial);  // the watch is over
  });
  network.join();
  EXPECT_EQ(provider.Shows().size(), 1u) << "the fallback reaches the provider from the main thread";
  Step();
  auto shows = provider.Shows();
  // Exactly two shows: the failure of the other type did not start the fallback, and the repeated
  // failure did not start it again. The second show keeps the original tag.
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1], std::make_pair(AdType::Rewarded, std::string("speed-up")));
}

TEST_F(AdvertismentControllerTest, TwoTypeShowDoesNothingMoreOnceTheFirstShows) {
  Build();
  provider.SetAvailable({AdType::Interstitial, AdType::Rewarded});
  facade->Show(AdType::Interstitial, AdType::Rewarded, "tag");
  // A successful show of the first type ends the watch, so the failure raised next belongs to no
  // pending pair and must not bring up the rewarded ad.
  provider.showed.Raise("AdMob<z1>", AdType::Interstitial, "tag");
  provider.failedShowed.Raise("AdMob<z1>", AdType::Interstitial);
  Step();
  EXPECT_EQ(provider.Shows().size(), 1u);
}

TEST_F(AdvertismentControllerTest, TwoTypeShowRules) {
  Build();
  // First not ready: the second is shown at once.
  provider.SetAvailable({AdType::Rewarded});
  facade->Show(AdType::Interstitial, AdType::Rewarded, "a");
  // One provider is used for the whole test and its count goes 1, 2, 2, 2, 2 over the five steps,
  // so each check depends on those before it.
  ASSERT_EQ(provider.Shows().size(), 1u);
  EXPECT_EQ(provider.Shows()[0].first, AdType::Rewarded);

  // Equal types: an error, then a plain show.
  facade->Show(AdType::Rewarded, AdType::Rewarded, "b");
  // The Russian text says that the method does not support identical ad types. It is matched
  // letter for letter, so it must agree with the facade's message exactly.
  EXPECT_TRUE(engine::Log::Contains(
      "log", "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает одинковые AdType"));
  EXPECT_EQ(provider.Shows().size(), 2u);

  // A banner in the pair: an error and nothing shown.
  facade->Show(AdType::Banner, AdType::Rewarded, "c");
  // This message says that the method does not support a banner. Unlike the equal pair, there is
  // no fallback to a plain show, although the rewarded ad is ready.
  EXPECT_TRUE(engine::Log::Contains(
      "log", "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает баннера!"));
  EXPECT_EQ(provider.Shows().size(), 2u);

  // Ads off: nothing, and no log line.
  content.adsEnabled = false;
  // The banner pair would log an error with ads on. An unchanged line count shows that the ads
  // switch is checked before the pair rules.
  size_t logLines = engine::Log::Lines("log").size();
  facade->Show(AdType::Banner, AdType::Rewarded, "d");
  facade->Show(AdType::Interstitial, AdType::Rewarded, "d");
  EXPECT_EQ(provider.Shows().size(), 2u);
  EXPECT_EQ(engine::Log::Lines("log").size(), logLines);

  // Neither ready: nothing.
  content.adsEnabled = true;
  provider.SetAvailable({});
  // A pair needs one ready type, unlike a single show, which is passed on without that question.
  facade->Show(AdType::Interstitial, AdType::Rewarded, "e");
  EXPECT_EQ(provider.Shows().size(), 2u);
}

TEST_F(AdvertismentControllerTest, NoReportIsDeliveredAfterDispose) {
  Build();
  Listen();
  // This report is still queued when Dispose() is called and must not be lost, while the one
  // raised afterwards must be dropped.
  provider.loaded.Raise("AdMob<z1>", AdType::Banner);
  facade->Dispose();
  provider.loaded.Raise("AdMob<z2>", AdType::Banner);
  Step();
  EXPECT_EQ(received, std::vector<std::string>{"loaded AdMob<z1> Banner"});
}

}  // namespace

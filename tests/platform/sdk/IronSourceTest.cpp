#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "engine/World.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/NetworkEvent.h"
#include "sdk/ironsource/IronSource.h"
#include "sdk/ironsource/IronSourceEvents.h"

namespace {

using namespace sdk::ironsource;
using sdk::AdNetworkMode;
using sdk::UnitAnswer;

class IronSourceTest : public SdkTest {
 protected:
  sdk::AdNetworkKit& kit = IronSource::Kit();
  IronSourceAgent& agent = IronSource::Agent();

  // Every event of both kinds, as one subscriber hears it.
  struct Listener {
    explicit Listener(const std::string& name, std::mutex& m, std::vector<std::string>& out) {
      // Holds its own copy of the name but only references to the mutex and the vector, so both
      // must be declared before the Listener and outlive its subscriptions.
      auto add = [&m, &out, name](const std::string& line) {
        std::lock_guard lock(m);
        out.push_back(name + " " + line);
      };
      // This helper and onError run only inside the constructor and may capture its locals by
      // reference. The handlers they subscribe run later, so those copy add and what.
      auto on = [&](IronSourceEvents::InstanceEvent& e, std::string what) {
        cs += e.Subscribe([add, what](const std::string& id) { add(what + " " + id); });
      };
      auto onError = [&](IronSourceEvents::InstanceErrorEvent& e, std::string what) {
        cs += e.Subscribe(
            [add, what](const std::string& id, const IronSourceError& err) { add(what + " " + id + " " + err.description); });
      };
      on(IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent, "ready");
      onError(IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent, "failed");
      on(IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent, "opened");
      onError(IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent, "show-failed");
      on(IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent, "closed");
      on(IronSourceEvents::onRewardedVideoAdLoadedDemandOnlyEvent, "rv-loaded");
      onError(IronSourceEvents::onRewardedVideoAdLoadFailedDemandOnlyEvent, "rv-failed");
      on(IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent, "rv-opened");
      onError(IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent, "rv-show-failed");
      on(IronSourceEvents::onRewardedVideoAdRewardedDemandOnlyEvent, "rv-rewarded");
      on(IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent, "rv-closed");
    }
    // Collects the subscriptions made above, so that they belong to the Listener and not to the
    // constructor's scope.
    engine::Connections cs;
  };
};

TEST_F(IronSourceTest, LoadsAnswerPerInstanceOnTheNetworksThreadAndEverySubscriberHearsEveryInstance) {
  kit.SetUnitAnswer("a", UnitAnswer::Fill);
  kit.SetUnitAnswer("b", UnitAnswer::NoFill);
  kit.SetUnitAnswer("c", UnitAnswer::NoAnswer);
  std::mutex m;
  std::vector<std::string> heard;
  std::atomic<int> onMain{0};
  const auto main = std::this_thread::get_id();
  Listener one("1", m, heard), two("2", m, heard);
  auto c = IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.Subscribe([&](const std::string&) {
    if (std::this_thread::get_id() == main) ++onMain;
  });
  agent.loadISDemandOnlyInterstitial("a");
  agent.loadISDemandOnlyInterstitial("b");
  agent.loadISDemandOnlyInterstitial("c");
  // The same id is loaded as both kinds. One scripted answer serves the two, but readiness is kept
  // apart by kind, and b is never loaded as a rewarded video.
  agent.loadISDemandOnlyRewardedVideo("a");
  kit.WaitIdle();
  // Lines come in the order of the loads and, within one event, in the order of subscription.
  // Instance c adds nothing, because its load is left without an answer.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 ready a", "2 ready a", "1 failed b No fill", "2 failed b No fill",
                                             "1 rv-loaded a", "2 rv-loaded a"}));
  EXPECT_EQ(onMain.load(), 0);
  EXPECT_TRUE(agent.isISDemandOnlyInterstitialReady("a"));
  EXPECT_FALSE(agent.isISDemandOnlyInterstitialReady("b"));
  EXPECT_FALSE(agent.isISDemandOnlyInterstitialReady("c"));
  EXPECT_TRUE(agent.isISDemandOnlyRewardedVideoAvailable("a"));
  EXPECT_FALSE(agent.isISDemandOnlyRewardedVideoAvailable("b"));
  // Loads before the start are accepted; the start names its two ad units.
  agent.validateIntegration();
  agent.initISDemandOnly("key", {IronSourceAdUnits::INTERSTITIAL, IronSourceAdUnits::REWARDED_VIDEO});
  agent.onApplicationPause(true);
  EXPECT_TRUE(agent.initialized());
  // The whole list is compared, so it also shows that the readiness queries above leave no record,
  // and that each ad unit is written as a lower-case word after the key.
  EXPECT_EQ(kit.Calls(), (std::vector<std::string>{
                             "loadISDemandOnlyInterstitial a", "loadISDemandOnlyInterstitial b",
                             "loadISDemandOnlyInterstitial c", "loadISDemandOnlyRewardedVideo a", "validateIntegration",
                             "initISDemandOnly key interstitial rewardedvideo", "onApplicationPause true"}));
}

TEST_F(IronSourceTest, AShownInstancePlaysOnTheAdScreenAndIsNoLongerReadyUnlessToldToStay) {
  engine::World world;
  kit.SetMode(AdNetworkMode::Inline);
  auto s = kit.Settings();
  s.adSeconds = 1;
  s.units["i"] = UnitAnswer::Fill;
  s.units["r"] = UnitAnswer::Fill;
  kit.SetSettings(s);
  std::mutex m;
  std::vector<std::string> heard;
  // With an empty name the separator is still written, which is why the expected lines below begin
  // with a space.
  Listener listener("", m, heard);
  struct Case {
    bool rewarded;
    bool staysReady;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{false, false, {" ready i", " opened i", " closed i"}},
                        Case{true, false, {" rv-loaded r", " rv-opened r", " rv-rewarded r", " rv-closed r"}},
                        Case{false, true, {" ready i", " opened i", " closed i"}}}) {
    SCOPED_TRACE(std::string(c.rewarded ? "rewarded" : "interstitial") + (c.staysReady ? ", stays ready" : ""));
    // Needed as the one Listener serves all the cases and would carry the lines of the last round
    // into the next.
    heard.clear();
    agent.SetReadyStaysAfterShow(c.staysReady);
    const std::string id = c.rewarded ? "r" : "i";
    if (c.rewarded) agent.loadISDemandOnlyRewardedVideo(id);
    else agent.loadISDemandOnlyInterstitial(id);
    if (c.rewarded) agent.showISDemandOnlyRewardedVideo(id);
    else agent.showISDemandOnlyInterstitial(id);
    // Has to be an ASSERT, because the screen is dereferenced below to close it.
    ASSERT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
    // Asked while the ad is still on screen: readiness is lost at the show, not at the close.
    const bool ready = c.rewarded ? agent.isISDemandOnlyRewardedVideoAvailable(id) : agent.isISDemandOnlyInterstitialReady(id);
    EXPECT_EQ(ready, c.staysReady);
    // Moves past the 1 second the ad lasts, so the reward is given before the close and
    // rv-rewarded comes ahead of rv-closed.
    world.Advance(1.1);
    sdk::FullScreenAdScreen::Current()->Close();
    EXPECT_EQ(heard, c.expected);
  }
  // Showing what is not ready fails at once, with a description.
  agent.SetReadyStaysAfterShow(false);
  heard.clear();
  agent.showISDemandOnlyInterstitial("nothing");
  agent.showISDemandOnlyRewardedVideo("r");
  EXPECT_EQ(sdk::FullScreenAdScreen::Current(), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{" show-failed nothing Show called when no ad is available",
                                             " rv-show-failed r Show called when no ad is available"}));
}

// A listener that cuts its connection as it goes must never be called afterwards, also when
// the network's thread is inside its handler at that moment: the cut waits for the call.
TEST(NetworkEventTest, CuttingAConnectionWaitsForItsHandlerUnderWayOnAnotherThread) {
  sdk::NetworkEvent<int> event;
  // The flags fix the order of the two threads: entered says the handler is running, cutting lets
  // it go on once the cut is about to start, and left is set as its last step.
  std::atomic<bool> entered{false}, cutting{false}, left{false};
  auto c = event.Subscribe([&](int) {
    entered = true;
    while (!cutting) std::this_thread::yield();
    // Gives a cut that does not wait the time to return while left is still false, so that the
    // check after Disconnect would catch it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    left = true;
  });
  std::thread network([&] { event.Raise(1); });
  while (!entered) std::this_thread::yield();
  cutting = true;
  c.Disconnect();
  EXPECT_TRUE(left.load());
  network.join();
  EXPECT_EQ(event.count(), 0u);
  // A handler may cut itself while it runs; later raises skip it.
  int calls = 0;
  // Declared ahead of the subscription so the handler can capture it by reference. It is assigned
  // before the first raise, so the handler finds the live connection in it.
  engine::Connection self;
  self = event.Subscribe([&](int) {
    ++calls;
    // This cut comes from the thread that is inside the handler. Waiting here for the running call
    // to end would never finish, so the rule tested above must not hold for a handler's own
    // thread.
    self.Disconnect();
  });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace

/*
 * Exercises a simulated ad network: the event type its ads raise, the delivery of load answers,
 * the full-screen show and the settings that script results. An ad test typically sets answers on
 * the kit, subscribes handlers and calls LoadAd. The mode decides when handlers run: on the
 * network's thread, on ReleaseHeld, inline within LoadAd, or at frames of a world's game time. Ad
 * handlers that may run off the test's thread write under a mutex, and their results are read once
 * nothing is pending.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SharedEvent.h"
#include "engine/World.h"
#include "physics/InputDriver.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/BannerView.h"
#include "sdk/admob/InterstitialAd.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/admob/RewardedAd.h"

namespace {

using namespace sdk::admob;
using sdk::AdNetworkMode;
using sdk::UnitAnswer;

class AdMobTest : public SdkTest {
 protected:
  sdk::AdNetworkKit& kit = MobileAds::Kit();
};

// Only a live object active in its hierarchy counts, so a hidden one is reported as absent.
// Returns the first match, or null.
engine::GameObject* Find(engine::World& w, const std::string& name) {
  for (auto* go : w.AllObjects())
    if (go->alive() && go->activeInHierarchy() && go->name == name) return go;
  return nullptr;
}

// Subscribing and cutting must work while another thread is inside Raise. The 2000 rounds give the
// threads many chances to overlap, and only the kept handler may remain at the end.
TEST(SharedEventTest, HandlersComeAndGoOnOneThreadWhileAnotherRaises) {
  engine::SharedEvent<int> event;
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  auto kept = event.Subscribe([&](int v) { calls += v; });
  std::thread raiser([&] {
    while (!stop) event.Raise(1);
  });
  for (int i = 0; i < 2000; ++i) {
    auto c = event.Subscribe([&](int) {});
    c.Disconnect();
  }
  // On a loaded machine the raiser may not have been scheduled yet: let it raise once.
  while (calls.load() == 0) std::this_thread::yield();
  // Set before the join, or the raiser would loop forever and join would never return.
  stop = true;
  raiser.join();
  EXPECT_EQ(event.count(), 1u);
  EXPECT_GT(calls.load(), 0);
}

TEST(SharedEventTest, AHandlerMayCutItselfAndOthersWhileRaised) {
  engine::SharedEvent<> event;
  int first = 0, second = 0;
  // Declared before the handlers because the first one captures both by reference and cuts them
  // from inside the raise.
  engine::Connection a, b;
  a = event.Subscribe([&] {
    ++first;
    a.Disconnect();
    b.Disconnect();
  });
  b = event.Subscribe([&] { ++second; });
  // The first handler cuts b, which must then be skipped although it was subscribed when this
  // raise began. The second raise finds nobody.
  event.Raise();
  event.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(event.count(), 0u);
}

TEST(SharedEventTest, ACutHandlerIsNotCalledByALaterRaise) {
  engine::SharedEvent<> event;
  int calls = 0;
  auto c = event.Subscribe([&] { ++calls; });
  event.Raise();
  c.Disconnect();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST_F(AdMobTest, LoadsAnswerByUnitOnTheNetworksThread) {
  kit.SetUnitAnswer("fill", UnitAnswer::Fill);
  kit.SetUnitAnswer("empty", UnitAnswer::NoFill);
  kit.SetUnitAnswer("silent", UnitAnswer::NoAnswer);
  std::mutex m;
  std::vector<std::string> heard;
  std::vector<bool> offMain;
  const auto main = std::this_thread::get_id();
  std::vector<std::shared_ptr<InterstitialAd>> ads;
  std::vector<engine::Connection> cs;
  for (const char* unit : {"fill", "empty", "silent"}) {
    auto ad = InterstitialAd::Create(unit);
    // Captured by value below, since an answer can arrive after this pass of the loop and its
    // locals have ended.
    std::string u = unit;
    cs.push_back(ad->OnAdLoaded.Subscribe([&, u] {
      std::lock_guard lock(m);
      heard.push_back(u + " loaded");
      offMain.push_back(std::this_thread::get_id() != main);
    }));
    cs.push_back(ad->OnAdFailedToLoad.Subscribe([&, u](const AdError& e) {
      std::lock_guard lock(m);
      heard.push_back(u + " failed " + e.Message);
      offMain.push_back(std::this_thread::get_id() != main);
    }));
    ad->LoadAd(AdRequest::Builder().Build());
    ads.push_back(ad);
  }
  // Once the network is idle, heard can be read without the lock. The silent unit raises neither
  // event, so three loads give two entries, though all three calls are recorded.
  kit.WaitIdle();
  EXPECT_EQ(heard, (std::vector<std::string>{"fill loaded", "empty failed No fill"}));
  EXPECT_EQ(offMain, (std::vector<bool>{true, true}));
  EXPECT_TRUE(ads[0]->IsLoaded());
  EXPECT_FALSE(ads[1]->IsLoaded());
  EXPECT_EQ(kit.Calls(), (std::vector<std::string>{"InterstitialAd.LoadAd fill", "InterstitialAd.LoadAd empty",
                                                   "InterstitialAd.LoadAd silent"}));
}

TEST_F(AdMobTest, HeldCallbacksWaitForTheTestAndADestroyedViewHearsNothing) {
  kit.SetMode(AdNetworkMode::Held);
  kit.SetUnitAnswer("b", UnitAnswer::Fill);
  auto view = BannerView::Create("b", AdSize::Banner, AdPosition::Bottom);
  int loaded = 0;
  auto c = view->OnAdLoaded.Subscribe([&] { ++loaded; });
  view->LoadAd(AdRequest::Builder().Build());
  EXPECT_EQ(loaded, 0);
  view->Destroy();
  // The answer was already held when the view was destroyed: it is still released and counted, but
  // the handler does not run.
  EXPECT_EQ(kit.ReleaseHeld(), 1u);
  EXPECT_EQ(loaded, 0);

  auto second = BannerView::Create("b", AdSize::Banner, AdPosition::Bottom);
  auto c2 = second->OnAdLoaded.Subscribe([&] { ++loaded; });
  second->LoadAd(AdRequest::Builder().Build());
  kit.ReleaseHeld();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(second->visible());  // a loaded banner shows itself until hidden
}

// Latencies fall on game time and answers come at the end of the frame they fall due in;
// the same seed gives the same answers at the same frames.
std::vector<std::string> RunOnGameClock(uint32_t seed) {
  // Clears what an earlier run left, so that the runs being compared start alike.
  sdk::ResetAll();
  // Declared ahead of the ads and connections, and so destroyed after them, because the handlers
  // read its time.
  engine::World world(engine::WorldOptions{seed});
  sdk::RunAdNetworksOnGameClock(world, seed);
  auto& kit = MobileAds::Kit();
  kit.SetSettings(sdk::AdNetworkSettings{});
  std::vector<std::string> out;
  std::mutex m;
  std::vector<std::shared_ptr<InterstitialAd>> ads;
  std::vector<engine::Connection> cs;
  for (int i = 0; i < 8; ++i) {
    auto ad = InterstitialAd::Create("u" + std::to_string(i));
    auto name = ad->adUnitId();
    cs.push_back(ad->OnAdLoaded.Subscribe([&, name, &w = world] {
      std::lock_guard lock(m);
      // The frame number is part of the entry, so comparing two runs compares timing as well as
      // outcome and order.
      out.push_back(std::to_string(w.time().frameCount) + " " + name + " loaded");
    }));
    cs.push_back(ad->OnAdFailedToLoad.Subscribe([&, name, &w = world](const AdError&) {
      std::lock_guard lock(m);
      out.push_back(std::to_string(w.time().frameCount) + " " + name + " failed");
    }));
    ad->LoadAd(AdRequest::Builder().Build());
    ads.push_back(ad);
  }
  EXPECT_EQ(kit.PendingOnClock(), 8u);
  world.Advance(0.45);
  EXPECT_TRUE(out.empty());  // no answer before the shortest latency
  // Makes 3.45 seconds of game time in all, by which point each load has answered, either loaded
  // or failed.
  world.Advance(3.0);
  EXPECT_EQ(kit.PendingOnClock(), 0u);
  return out;
}

TEST_F(AdMobTest, OnTheGameClockTheSameSeedGivesTheSameAnswersAtTheSameFrames) {
  auto a = RunOnGameClock(7);
  auto b = RunOnGameClock(7);
  auto c = RunOnGameClock(8);
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a, b);
  // A different seed has to change something, or the match above would prove nothing about the
  // seed.
  EXPECT_NE(a, c);
}

TEST_F(AdMobTest, AFullScreenAdPausesTheAppPlaysThenGetsItsCloseButton) {
  engine::World world;
  engine::Log::SetTracing(true);
  // Inline answers before LoadAd returns, so IsLoaded can be checked straight after it.
  kit.SetMode(AdNetworkMode::Inline);
  kit.SetUnitAnswer("r", UnitAnswer::Fill);
  auto ad = RewardedAd::Create("r");
  std::vector<std::string> heard;
  engine::Connections cs;
  cs += ad->OnAdOpening.Subscribe([&] { heard.push_back("opening"); });
  cs += ad->OnUserEarnedReward.Subscribe([&](const Reward& r) { heard.push_back("reward " + r.Type); });
  cs += ad->OnAdClosed.Subscribe([&] { heard.push_back("closed"); });
  std::vector<std::string> app;
  cs += world.applicationFocus.Subscribe([&](bool f) { app.push_back(f ? "focus" : "unfocus"); });
  cs += world.applicationPause.Subscribe([&](bool p) { app.push_back(p ? "pause" : "resume"); });
  ad->LoadAd(AdRequest::Builder().Build());
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  // Showing uses up the loaded ad.
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(app, (std::vector<std::string>{"unfocus", "pause"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"opening"}));
  // The ad plays for about five seconds: at 4.9 there is no button, at 5.1 the reward has come and
  // the button is up. The app stays paused throughout, while the world's clock runs on.
  world.Advance(4.9);
  EXPECT_EQ(Find(world, "AdCloseButton"), nullptr);
  world.Advance(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward reward"}));
  auto* close = Find(world, "AdCloseButton");
  ASSERT_NE(close, nullptr);
  // Closes through a tap on the button itself, so the input path is covered too. Focus returns
  // before resume, just as it was lost before the pause.
  ASSERT_TRUE(engine::Tap(world, *close));
  world.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward reward", "closed"}));
  EXPECT_EQ(app, (std::vector<std::string>{"unfocus", "pause", "focus", "resume"}));
  EXPECT_EQ(sdk::FullScreenAdScreen::Current(), nullptr);
  bool paused = false, resumed = false;
  for (const auto& l : engine::Log::Lines()) {
    paused |= l.category == "app" && l.text == "paused";
    resumed |= l.category == "app" && l.text == "resumed";
  }
  EXPECT_TRUE(paused && resumed);
  engine::Log::SetTracing(false);
}

TEST_F(AdMobTest, ShowsThatNeverCloseAndRewardsThatNeverComeAreSettings) {
  engine::World world;
  kit.SetMode(AdNetworkMode::Inline);
  // A copy is changed and put back whole, so the fields not touched here keep their values.
  auto s = kit.Settings();
  s.showNeverCloses = true;
  s.rewardNeverComes = true;
  s.adSeconds = 1;
  s.units["r"] = UnitAnswer::Fill;
  kit.SetSettings(s);
  auto ad = RewardedAd::Create("r");
  std::vector<std::string> heard;
  engine::Connections cs;
  cs += ad->OnUserEarnedReward.Subscribe([&](const Reward&) { heard.push_back("reward"); });
  cs += ad->OnAdClosed.Subscribe([&] { heard.push_back("closed"); });
  ad->LoadAd(AdRequest::Builder().Build());
  ad->Show();
  world.Advance(1.1);
  ASSERT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
  // The ad's one second is over and the screen is still up, so it is closed directly. Even then
  // neither the closed event nor the reward is raised.
  sdk::FullScreenAdScreen::Current()->Close();
  world.Step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdMobTest, NetworkSettingsFileSetsAndABadOneChangesNothing) {
  // The process id keeps test processes running side by side out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("admob-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "AdNetworks.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is loaded.
  std::ofstream(file) << R"({"AdMob": {"fillRate": 0.5, "latency": [1, 2], "error": "Nope", "adSeconds": 3,
      "showNeverCloses": true, "units": {"inter-1": "nofill", "inter-2": "noanswer", "inter-3": "fill"}}})";
  EXPECT_TRUE(sdk::LoadAdNetworkSettings(file));
  auto s = kit.Settings();
  EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
  EXPECT_DOUBLE_EQ(s.latencyMin, 1);
  EXPECT_DOUBLE_EQ(s.latencyMax, 2);
  EXPECT_EQ(s.error, "Nope");
  EXPECT_TRUE(s.showNeverCloses);
  EXPECT_EQ(s.units.at("inter-2"), UnitAnswer::NoAnswer);

  // In turn: a top level that is not an object, a fill rate above 1, an unknown answer, an unknown
  // network, and text that does not parse. The 0.5 from the good file must survive each.
  for (const char* bad : {"[1]", "{\"AdMob\": {\"fillRate\": 2}}", "{\"AdMob\": {\"units\": {\"x\": \"maybe\"}}}",
                          "{\"Nobody\": {}}", "{not json"}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad;
    // Cleared for each file, so a line found below belongs to this one.
    engine::Log::Clear();
    EXPECT_FALSE(sdk::LoadAdNetworkSettings(file));
    EXPECT_DOUBLE_EQ(kit.Settings().fillRate, 0.5);
    EXPECT_FALSE(engine::Log::Lines().empty());
  }
  std::filesystem::remove_all(dir);
}

TEST_F(AdMobTest, ASettingsFileThatIsAPipeAFolderOrTooLargeIsOneLineAndChangesNothing) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("admob-bad-settings-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder" / "AdNetworks.json");
  fs::create_directories(dir / "pipe");
  // A plain open for reading blocks until a pipe has a writer, and none ever comes here, so the
  // loader must recognise the pipe without waiting on it.
  ASSERT_EQ(::mkfifo((dir / "pipe" / "AdNetworks.json").c_str(), 0644), 0);
  fs::create_directories(dir / "large");
  // 16 MiB of text, sixteen times the limit. The JSON itself is well formed, so the size is the
  // reason it is refused.
  std::ofstream(dir / "large" / "AdNetworks.json")
      << R"({"AdMob": {"error": ")" << std::string(size_t{16} << 20, 'e') << R"("}})";
  sdk::AdNetworkSettings settings;
  // A known value to look for after each refusal; the large file would replace it if it were
  // applied.
  settings.error = "Nope";
  kit.SetSettings(settings);
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {{"folder", "it is a folder"}, {"pipe", "not a regular file"}, {"large", "larger than the 1048576 bytes"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Clear();
    EXPECT_FALSE(sdk::LoadAdNetworkSettings(dir / c.name / "AdNetworks.json"));  // at once: a pipe is never waited on
    const auto lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find(c.says), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("; ignored"), std::string::npos) << lines[0].text;
    EXPECT_EQ(kit.Settings().error, "Nope");
  }
  fs::remove_all(dir);
}

}  // namespace

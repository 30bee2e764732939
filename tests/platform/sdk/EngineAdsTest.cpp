#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "engine/World.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/engineads/Banner.h"
#include "sdk/ironsource/IronSource.h"

namespace {

using namespace sdk::engineads;
using sdk::AdNetworkMode;
using sdk::UnitAnswer;

class EngineAdsTest : public SdkTest {
 protected:
  // Refers to the kit behind the static calls, so an answer or setting changed here steers
  // Advertisement and Banner directly.
  sdk::AdNetworkKit& kit = Advertisement::Kit();
};

// Writes what it hears, with the thread it heard it on.
class RecordingListener : public IEngineAdsListener {
 public:
  RecordingListener(std::string name, std::mutex& m, std::vector<std::string>& out)
      : name_(std::move(name)), m_(m), out_(out), connection_(Advertisement::AddListener(this)) {}
  void OnEngineAdsReady(const std::string& p) override { Add("ready " + p); }
  void OnEngineAdsDidError(const std::string& message) override { Add("error " + message); }
  void OnEngineAdsDidStart(const std::string& p) override { Add("start " + p); }
  void OnEngineAdsDidFinish(const std::string& p, ShowResult r) override {
    Add("finish " + p + (r == ShowResult::Finished ? " Finished" : r == ShowResult::Skipped ? " Skipped" : " Failed"));
  }
  std::atomic<int> onMain{0};

 private:
  void Add(const std::string& line) {
    // Counted before the lock is taken, which is fine as onMain is atomic. A test that expects
    // zero proves that no callback ran on the thread that built the listener.
    if (std::this_thread::get_id() == main_) ++onMain;
    std::lock_guard lock(m_);
    out_.push_back(name_ + line);
  }
  std::string name_;
  std::mutex& m_;
  std::vector<std::string>& out_;
  // Taken where the listener is constructed, so build it on the test's own thread or the onMain
  // count means nothing.
  const std::thread::id main_ = std::this_thread::get_id();
  // Must stay the last member. Members are built in order of declaration, so the name, mutex,
  // output and thread id are ready before the listener is registered, and this one is destroyed
  // before them.
  engine::Connection connection_;
};

TEST_F(EngineAdsTest, PlacementsLoadOnTheNetworksThreadAndEveryListenerHearsEveryPlacement) {
  kit.SetUnitAnswer("video", UnitAnswer::Fill);
  kit.SetUnitAnswer("rewardedVideo", UnitAnswer::NoFill);
  kit.SetUnitAnswer("silent", UnitAnswer::NoAnswer);
  std::mutex m;
  std::vector<std::string> heard;
  RecordingListener one("1 ", m, heard), two("2 ", m, heard);
  Advertisement::Load("video");
  Advertisement::Load("rewardedVideo");
  Advertisement::Load("silent");
  Advertisement::Load("silent");  // still loading: not asked again
  // From here on heard is read and cleared without the lock, so the network's thread must have
  // finished its callbacks first. The silent placement does not hold this up, although its load is
  // never answered.
  kit.WaitIdle();
  // The error names no placement.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 ready video", "2 ready video", "1 error No fill", "2 error No fill"}));
  EXPECT_EQ(one.onMain.load() + two.onMain.load(), 0);
  EXPECT_TRUE(Advertisement::IsReady("video"));
  EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
  EXPECT_FALSE(Advertisement::IsReady("silent"));
  // A ready placement asked again says so again.
  heard.clear();
  Advertisement::Load("video");
  kit.WaitIdle();
  EXPECT_EQ(heard, (std::vector<std::string>{"1 ready video", "2 ready video"}));

  MetaData gdpr("gdpr");
  gdpr.Set("consent", "False");
  Advertisement::SetMetaData(gdpr);
  Advertisement::Initialize("1000001", false, true);
  EXPECT_TRUE(Advertisement::isInitialized());
  auto calls = kit.Calls();
  // Compares just the last two records, so what the loads above recorded does not matter. Their
  // order does: the consent has to be on record before the start.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"SetMetaData gdpr consent=False", "Initialize 1000001 per-placement"}));
}

TEST_F(EngineAdsTest, AShowStartsAndFinishesFinishedSkippedOrFailed) {
  engine::World world;
  // Inline mode gives the callbacks inside the call that causes them, so heard can be compared
  // straight away with no wait.
  kit.SetMode(AdNetworkMode::Inline);
  std::mutex m;
  std::vector<std::string> heard;
  RecordingListener listener("", m, heard);
  struct Case {
    const char* name;
    bool load;
    bool noReward;
    std::vector<std::string> expected;
  };
  // The order of the cases counts. The third one does not load, and relies on the two shows before
  // it having used up what they loaded; a placement p still ready would start an ad instead of
  // failing.
  for (const Case& c : {Case{"watched", true, false, {"start p", "finish p Finished"}},
                        Case{"cut short", true, true, {"start p", "finish p Skipped"}},
                        Case{"not ready", false, false, {"error Placement p is not ready", "finish p Failed"}}}) {
    SCOPED_TRACE(c.name);
    auto s = kit.Settings();
    s.adSeconds = 1;
    // Written for each case, since the kit keeps its settings between rounds and the withheld
    // reward of the second case would otherwise carry over.
    s.rewardNeverComes = c.noReward;
    s.units["p"] = UnitAnswer::Fill;
    kit.SetSettings(s);
    if (c.load) Advertisement::Load("p");
    // Drops the ready line that the load has just produced, so the expected list holds only what
    // the show causes.
    heard.clear();
    Advertisement::Show("p");
    EXPECT_FALSE(Advertisement::IsReady("p"));
    if (c.load) {
      ASSERT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
      // The ad lasts 1 second and the world moves 1.1, so it has played out in both loaded cases.
      // Skipped therefore comes from the missing reward, not from closing early.
      world.Advance(1.1);
      sdk::FullScreenAdScreen::Current()->Close();
    }
    EXPECT_EQ(sdk::FullScreenAdScreen::Current(), nullptr);
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(EngineAdsTest, TheOneBannerLoadsThroughItsCallbacksAndShowsAPlacementsLastBannerAgainAfterADestroy) {
  kit.SetUnitAnswer("banner", UnitAnswer::Fill);
  kit.SetUnitAnswer("empty", UnitAnswer::NoFill);
  Banner::SetPosition(BannerPosition::BOTTOM_CENTER);
  EXPECT_EQ(Banner::position(), BannerPosition::BOTTOM_CENTER);
  std::mutex m;
  std::vector<std::string> heard;
  const auto main = std::this_thread::get_id();
  std::atomic<int> onMain{0};
  auto load = [&](const std::string& placement) {
    BannerLoadOptions options;
    // The placement is captured by copy because the callback runs after load has returned. The
    // other captures are locals of the test, which outlive it thanks to the WaitIdle below.
    options.loadCallback = [&, placement] {
      if (std::this_thread::get_id() == main) ++onMain;
      std::lock_guard lock(m);
      heard.push_back("loaded " + placement);
    };
    options.errorCallback = [&, placement](const std::string& message) {
      std::lock_guard lock(m);
      heard.push_back("failed " + placement + " " + message);
    };
    Banner::Load(placement, std::move(options));
  };
  load("banner");
  load("empty");
  kit.WaitIdle();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded banner", "failed empty No fill"}));
  EXPECT_EQ(onMain.load(), 0);
  EXPECT_FALSE(Banner::visible());  // loaded, not shown

  // A placement whose load failed has no banner, so showing it leaves the screen empty.
  Banner::Show("empty");
  EXPECT_FALSE(Banner::visible());
  Banner::Show("banner");
  EXPECT_TRUE(Banner::visible());
  EXPECT_EQ(Banner::shownPlacement(), "banner");
  Banner::Hide(false);
  EXPECT_FALSE(Banner::visible());
  EXPECT_FALSE(Banner::destroyed());
  Banner::Show("banner");
  Banner::Hide(true);
  EXPECT_FALSE(Banner::visible());
  EXPECT_TRUE(Banner::destroyed());
  // No load comes in between: the banner that was loaded last for this placement is used again,
  // and showing it also ends the destroyed state.
  Banner::Show("banner");
  EXPECT_TRUE(Banner::visible());
  EXPECT_FALSE(Banner::destroyed());
}

TEST_F(EngineAdsTest, TheSettingsFileSetsEachNetworkApart) {
  // The process id keeps test processes that run side by side from writing to the same directory.
  auto dir = std::filesystem::temp_directory_path() / ("ad-networks-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "AdNetworks.json";
  // The stream is a temporary, closed at the end of this statement, so the whole text is written
  // before the settings are loaded.
  std::ofstream(file) << R"({"AdMob": {"fillRate": 0}, "IronSource": {"fillRate": 1, "units": {"is-inter": "noanswer"}},
      "EngineAds": {"fillRate": 0.5, "error": "No ads", "units": {"video": "fill"}}})";
  ASSERT_TRUE(sdk::LoadAdNetworkSettings(file));
  EXPECT_DOUBLE_EQ(sdk::admob::MobileAds::Kit().Settings().fillRate, 0);
  const auto is = sdk::ironsource::IronSource::Kit().Settings();
  EXPECT_DOUBLE_EQ(is.fillRate, 1);
  EXPECT_EQ(is.units.at("is-inter"), UnitAnswer::NoAnswer);
  const auto ea = kit.Settings();
  EXPECT_DOUBLE_EQ(ea.fillRate, 0.5);
  EXPECT_EQ(ea.error, "No ads");
  EXPECT_EQ(ea.units.at("video"), UnitAnswer::Fill);
  std::filesystem::remove_all(dir);
}

}  // namespace

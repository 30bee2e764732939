/*
 * Drives the whole start, restart and resume of the SDK and checks which data kinds arrive, from
 * which source and in which order. A subscriber bound into the container logs the holder's events
 * from the first initialise step, while a loopback server logs the requests. Each test picks the
 * source by setting a root address or leaving it unset, then calls Start, which has to come before
 * the event log is read. A normal start raises nine events for eight kinds, because the
 * monetisation data arrive once at the start and once more in the cascade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HolderEvents.h"
#include "PlexaFixtures.h"
#include "PlexaSdkFixture.h"
#include "plexa/IMonetizationController.h"
#include "plexa/PlexaJson.h"

namespace {

using plexa::MonetizationType;

class PlexaControllerTest : public plexa_test::PlexaSdkFixture {
 protected:
  /// Subscribes before the controller's initialise step, as the services at order 0 do.
  void Start() {
    // The binding is handed to the start itself, because a subscriber added after StartSdk would
    // miss the events raised during the initialise step.
    StartSdk(true, [](di::Container& c) { c.BindInterfacesAndSelfTo<Subscriber>().AsSingle(); });
    subscriber = &world->projectContainer().Resolve<Subscriber>();
  }

  /// Serves the remote tree of this app's files on the main server.
  void ServeTree(const std::string& platformData) {
    const std::string app = "/plexa/mirabolt/Android/kids/AppsInfo/com.example.app/";
    server.Serve("/plexa/mirabolt/Android/PlatformData.json", platformData);
    server.Serve(app + "AppInfo.json", plexa_test::Fixture("AppInfo.json"));
    server.Serve(app + "MonetizationData.json", R"({"Default": {"LanguageCode": "en", "MonetizationType": "AdsPriority"}})");
    server.Serve(app + "MediationData.json", plexa_test::Fixture("MediationData.json"));
    server.Serve(app + "Resources/AssetBundles/AssetBundlesData.json", plexa_test::Fixture("AssetBundlesData.json"));
    for (const char* k : {"CrosspromoBackFill", "CrosspromoFeatured", "CrosspromoIcon"})
      server.Serve(std::string("/plexa/mirabolt/Android/kids/Crosspromo/") + k + ".json",
                   plexa_test::Fixture(std::string(k) + ".json"));
  }
  // The category goes into the JSON text unescaped, so it must not hold quotes or backslashes. The
  // ids used here, even "../x", need no escaping.
  static std::string ListingThisApp(const std::string& category) {
    return R"({"CategoriesData": [{"CategoryId": ")" + category + R"(", "AppsList": [{"BundleId": "com.example.app"}]}]})";
  }
  // Keeps requests whose path begins with /plexa/, which leaves out those made to the CDN, and
  // cuts each to its file name. A file asked from both places therefore counts once here but twice
  // in server.requests().
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const auto& r : server.requests())
      if (r.rfind("/plexa/", 0) == 0) out.push_back(r.substr(r.rfind('/') + 1));
    return out;
  }

  /// Holds the event log from the first initialise step on.
  struct Subscriber : di::IInitializable {
    using Interfaces = di::Interfaces<di::IInitializable>;
    plexa::PlexaDataHolder* holder = nullptr;
    std::unique_ptr<plexa_test::HolderEvents> events;
    /// Requests sent before each event.
    std::vector<size_t> requestsBefore;
    // Has to run before Initialize, which dereferences the holder.
    void Inject(di::Container& c) { holder = &c.Resolve<plexa::PlexaDataHolder>(); }
    void Initialize() override {
      // The callback adds one entry for each event, so requestsBefore[i] belongs to
      // events->raised[i].
      events = std::make_unique<plexa_test::HolderEvents>(
          *holder, [this](const std::string&) { requestsBefore.push_back(plexa_test::PlexaSdkFixture::Gets().size()); });
    }
  };
  // Taken from the current world's container by Start. The tests that call Restart also call Start
  // again before they read it.
  Subscriber* subscriber = nullptr;
  LoopbackServer server;
};

TEST_F(PlexaControllerTest, OfflineFirstRunTakesEveryKindFromItsBuiltInCopy) {
  Start();
  const auto& e = subscriber->events->raised;
  // Checked straight after Start without waiting, since built-in copies need no request to finish.
  // The first "Monetization" is the start copy and the second is the cascade's own turn for that
  // kind.
  EXPECT_EQ(e, (std::vector<std::string>{"Monetization", "Platform", "AppInfo", "Mediation", "BackFill", "Featured",
                                         "Icon", "Monetization", "AssetBundles"}));
  EXPECT_EQ(holder->CategoryId(), "kids");
  EXPECT_EQ(holder->BundleId(), "com.example.app");
  EXPECT_EQ(holder->Platform(), plexa::Platform::Android);
  EXPECT_EQ(world->projectContainer().Resolve<plexa::IMonetizationController>().MonetizationType(),
            MonetizationType::CustomPriority1);
  for (const auto& line : PlexaLines()) EXPECT_NE(line.find("from builtin"), std::string::npos) << line;
}

TEST_F(PlexaControllerTest, ColdStartFetchesTheCascadeAndTheCachedMonetisationComesFirst) {
  SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
  ServeTree(ListingThisApp("kids"));
  Start();
  // One start copy plus eight fetched kinds make nine events.
  ASSERT_TRUE(Until([&] { return subscriber->events->raised.size() == 9; }));
  Step(5);
  const auto& e = *subscriber->events;
  // The built-in monetisation data arrive inside the initialise step, before any request.
  EXPECT_EQ(e.raised.front(), "Monetization");
  EXPECT_EQ(subscriber->requestsBefore.front(), 0u);
  EXPECT_EQ(e.raised[1], "Platform");
  // Each kind once from the server (the start copy of the monetisation data besides).
  std::vector<std::string> fetched = Asked();
  EXPECT_EQ(fetched.front(), "PlatformData.json");
  EXPECT_EQ(fetched.size(), 8u);
  EXPECT_EQ(holder->AppInfoData()->CommonInfo->AppName, "Candy Factory");
  // The offline run gives CustomPriority1 from the built-in copy, so AdsPriority here shows that
  // the served file has replaced it.
  EXPECT_EQ(world->projectContainer().Resolve<plexa::IMonetizationController>().MonetizationType(),
            MonetizationType::AdsPriority);
}

TEST_F(PlexaControllerTest, NoUsableCategoryEndsTheCascadeAfterThePlatformData) {
  SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
  // The first document lists a different app, so no category matches. The others do list this app,
  // but under ids with ".." path parts. The category is a folder name in the later addresses, and
  // such an id must count as no category.
  for (const std::string& platform :
       {std::string(R"({"CategoriesData": [{"CategoryId": "kids", "AppsList": [{"BundleId": "com.example.other"}]}]})"),
        ListingThisApp("../x"), ListingThisApp("kids/../../x"), ListingThisApp("..")}) {
    SCOPED_TRACE(platform);
    Restart();
    ServeTree(platform);
    // The server lives through all rounds and keeps its request list, so each round counts from
    // here.
    const size_t before = server.requests().size();
    Start();
    ASSERT_TRUE(Until([&] { return holder->PlatformData() != nullptr; }));
    // Gives a cascade that wrongly went on the time to send its next request.
    Step(10);
    EXPECT_EQ(holder->CategoryId(), "");
    EXPECT_EQ(subscriber->events->raised, (std::vector<std::string>{"Monetization", "Platform"}));
    EXPECT_EQ(server.requests().size() - before, 2u) << "the CDN and the main server for the platform data only";
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::recursive_directory_iterator(engine::Files::CachePath()))
      if (f.is_regular_file()) files.push_back(std::filesystem::relative(f.path(), engine::Files::CachePath()).string());
    // The platform file is cached even though it yields no category, and nothing else may be
    // written, inside the cache folder or under a changed path in it.
    EXPECT_EQ(files, std::vector<std::string>{"PLEXA/PlatformData.dat"});
  }
}

TEST_F(PlexaControllerTest, OfflineStartWithCachesTakesEveryKindFromItsCache) {
  SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
  ServeTree(ListingThisApp("kids"));
  Start();
  ASSERT_TRUE(Until([&] { return subscriber->events->raised.size() == 9; }));
  Step(5);
  // Drops the root set above, so the second start has the files cached by the first one to work
  // with and no loopback server.
  net::Urls::Reset();
  Restart();
  // The first start logged lines that do not say "from cache", and these would fail the loop
  // below.
  engine::Log::Clear();
  Start();
  // Needs no wait: cached values are in place by the time Start returns.
  EXPECT_EQ(subscriber->events->raised.size(), 9u);
  for (const auto& line : PlexaLines()) EXPECT_NE(line.find("from cache"), std::string::npos) << line;
  EXPECT_EQ(holder->AppInfoData()->CommonInfo->AppName, "Candy Factory");
}

TEST_F(PlexaControllerTest, ResumeRefetchesOnlyTheKindsThatChangeOftenOnceTheyAreOld) {
  SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
  ServeTree(ListingThisApp("kids"));
  Start();
  ASSERT_TRUE(Until([&] { return subscriber->events->raised.size() == 9; }));
  Step(5);
  // A reference to the live log, so the helper can clear it and the checks after each call see
  // just that resume's events.
  auto& e = subscriber->events->raised;
  // Moves the clock to a time counted from StartTime(), not from the previous call, resumes, and
  // returns the sorted names of the files asked for since then.
  auto resumeAt = [&](std::chrono::seconds later) {
    e.clear();
    const size_t before = Asked().size();
    engine::Time::SetUtcNow(StartTime() + later);
    world->SetPaused(false);
    // The result is ignored on purpose, because some calls expect no events. Those simply use up
    // the 1.5 seconds.
    Until([&] { return e.size() >= 5; }, 1.5);
    Step(5);
    auto asked = Asked();
    std::vector<std::string> out(asked.begin() + static_cast<long>(before), asked.end());
    std::sort(out.begin(), out.end());  // the answers of parallel chains come in any order
    return out;
  };

  // A resume before any pause requests nothing, however old the data.
  EXPECT_TRUE(resumeAt(std::chrono::hours(2)).empty());
  EXPECT_TRUE(e.empty());

  world->SetPaused(true);
  EXPECT_EQ(resumeAt(std::chrono::hours(2)),
            (std::vector<std::string>{"AppInfo.json", "CrosspromoBackFill.json", "CrosspromoFeatured.json",
                                      "CrosspromoIcon.json", "MonetizationData.json"}));
  // The refreshed information raises its event but loads no mediation or cross-promotion after it.
  EXPECT_EQ(std::count(e.begin(), e.end(), "AppInfo"), 1);
  EXPECT_EQ(std::count(e.begin(), e.end(), "Mediation"), 0);
  EXPECT_EQ(e.size(), 5u);

  // Less than an hour after the last store: nothing; a debug build waits a minute only.
  world->SetPaused(true);
  // The last store was at two hours, so 2:59 after the start makes the data 59 minutes old, one
  // minute short of the limit.
  EXPECT_TRUE(resumeAt(std::chrono::hours(2) + std::chrono::minutes(59)).empty());
  engine::Settings::Get().isDebugBuild = true;
  // The previous resume used up the earlier pause, so a new one is needed. The clock stays at
  // 2:59, and 59 minutes is well past the debug limit of one minute.
  world->SetPaused(true);
  EXPECT_EQ(resumeAt(std::chrono::hours(2) + std::chrono::minutes(59)).size(), 5u);
  // The settings object is shared beyond this test, so the flag is put back. The EXPECT above does
  // not leave the test on failure, so this line is still reached.
  engine::Settings::Get().isDebugBuild = false;
}

}  // namespace

/*
 * Drives the cross-promotion load manager against a loopback HTTP server and checks which app
 * information and media it requests, in what order, and where the files land in the cache. SetUp
 * starts the SDK with that server as its root and gives the data holder a platform, a bundle id
 * and a category list. A test then serves answers, hands promotion data to the holder or queues an
 * app directly, and runs the loop until both loaders are idle. Verdicts come from the server's
 * request log and hit counts, the raw cache files and the engine log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Time.h"
#include "plexa/PlexaJson.h"
#include "plexa/PlexaSdkFixture.h"
#include "crosspromo/AppInfosLoader.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoLoadersFactory.h"
#include "crosspromo/ResourcesLoader.h"
#include "support/TestImages.h"

namespace {

using plexa::PlexaJson;

// Every promoted app, this one and the ones with unsafe ids in one category.
const char* kPlatform = R"({"Platform":"Android","CategoriesData":[{"CategoryId":"kids","AppsList":[
  {"BundleId":"com.example.app"},{"BundleId":"com.main"},{"BundleId":"com.a"},{"BundleId":"com.b"},
  {"BundleId":"com.c"},{"BundleId":"com.feat"},{"BundleId":"../evil"},{"BundleId":"com.badcode"}]}]})";

// The id and codes are pasted into the JSON unescaped, so a quote or backslash in an argument
// would break it. The "../x" one test passes as the code needs no escaping.
std::string AppInfo(const std::string& id, const std::string& code = "en", const std::string& banner = "Image") {
  return R"({"CommonInfo":{"BundleId":")" + id + R"(","StoreUrl":"market://details?id=)" + id +
         R"("},"AppLocalizationData":{"Default":{"LanguageCode":")" + code + R"(","IconDesciption":"Play!","BannerType":")" +
         banner + R"("}}})";
}

// A real picture or video for a medium's file name, telling its text apart.
std::string MediumBytes(const std::string& file, const std::string& text) {
  // Only the ending of the name is looked at, so an expectation can pass just ".png" with the same
  // text and get the bytes that were served.
  const std::vector<uint8_t> bytes =
      file.ends_with(".mp4") ? testing_support::Mp4(text) : testing_support::Png(16, 8, text);
  return std::string(bytes.begin(), bytes.end());
}

class LoadManagerTest : public plexa_test::PlexaSdkFixture {
 protected:
  void SetUp() override {
    PlexaSdkFixture::SetUp();
    // The port is known only once the server member exists, and the root has to be in place before
    // StartSdk so that the first request already goes to the loopback server.
    SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
    StartSdk(false, [](di::Container& c) {
      c.Bind<plexa::CrosspromoLoadersFactory>().AsSingle();
      c.BindInterfacesAndSelfTo<plexa::CrosspromoLoadManager>().FromNewComponentOnNewGameObject("CrosspromoLoadManager").AsSingle();
      c.BindInterfacesAndSelfTo<plexa::CrosspromoController>().FromNewComponentOnNewGameObject("CrosspromoController").AsSingle();
    });
    manager = &world->projectContainer().Resolve<plexa::CrosspromoLoadManager>();
    holder->SetPlatform(plexa::Platform::Android);
    holder->SetBundleId(kBundleId);
    // Files the apps under "kids", the category InfoPath and Media build into their paths; without
    // it the loader's requests would not meet the served ones.
    holder->SetPlatformData(PlexaJson::Read<plexa::PlatformData>(kPlatform));
  }
  static std::string InfoPath(const std::string& id) { return "/cdn/mirabolt/Android/kids/AppsInfo/" + id + "/AppInfo.json"; }
  static std::string Media(const std::string& id, const std::string& file) {
    return "/cdn/mirabolt/Android/kids/AppsInfo/" + id + "/Resources/" + file;
  }
  // Serves both the image and the video banner whatever the banner type, so a banner that was not
  // requested was the loader's choice and not a missing file. The localised media exist in English
  // only.
  void ServeApp(const std::string& id, const std::string& code = "en", const std::string& banner = "Image") {
    server.Serve(InfoPath(id), AppInfo(id, code, banner), 200, "application/json");
    for (const char* f : {"Banner/Banner_en.png", "Banner/Banner_en.mp4", "Interstitial/Interstitial_en.png",
                          "Rewarded/Rewarded_en.mp4", "IconBig.png", "IconSmall.png"})
      server.Serve(Media(id, f), MediumBytes(f, id + "|" + f), 200, "application/octet-stream");
  }
  // The server's requests under the cdn, in arrival order, as paths below the category.
  std::vector<std::string> CdnRequests() const {
    // The prefix is 36 characters long, so
    // "/cdn/mirabolt/Android/kids/AppsInfo/com.a/AppInfo.json" becomes "com.a/AppInfo.json".
    // Requests outside this category are left out, which is why the searches for forbidden paths
    // go through server.requests() instead.
    std::vector<std::string> out;
    for (const std::string& r : server.requests())
      if (r.rfind("/cdn/mirabolt/Android/kids/AppsInfo/", 0) == 0) out.push_back(r.substr(36));
    return out;
  }
  // A loader that is waiting to retry a failed item counts as idle: the five-second test meets
  // this condition while com.a and an icon are still missing. Idle is therefore paired with a
  // second condition that shows the wanted work was done.
  bool Idle() { return !manager->AppInfos().Active() && !manager->Resources().Active(); }

  LoopbackServer server;
  plexa::CrosspromoLoadManager* manager = nullptr;
};

TEST_F(LoadManagerTest, QueuesAppsOnceInOrderAndCachesTheirMediaAtTheirPaths) {
  for (const char* id : {"com.main", "com.a", "com.b", "com.c", "com.feat"}) ServeApp(id);
  ServeApp("com.badcode", "../x");
  // The list holds two special entries. "../evil" is skipped and com.b behind it still loads,
  // whereas this app's own com.example.app ends the loading, so com.c behind it is not fetched.
  holder->SetCrosspromoBackFillData(PlexaJson::Read<plexa::BackFillData>(
      R"({"Default":{"LanguageCode":"en","MainApp":"com.main","OtherApps":["com.a","../evil","com.b","com.example.app","com.c"]}})"));
  // Featured and icon name one app: it is fetched once.
  holder->SetCrosspromoFeaturedData(PlexaJson::Read<plexa::FeaturedData>(R"({"Default":{"LanguageCode":"en","BundleId":"com.feat"}})"));
  // Names the app that is already queued as the featured one; the expected order below holds
  // com.feat once.
  holder->SetCrosspromoIconData(PlexaJson::Read<plexa::IconData>(R"({"Default":{"LanguageCode":"en","BundleId":"com.feat"}})"));
  // The second icon app arrives last yet is expected right after com.main, because a new icon app
  // goes to the front of what is still waiting.
  holder->SetCrosspromoIconData(PlexaJson::Read<plexa::IconData>(R"({"Default":{"LanguageCode":"en","BundleId":"com.badcode"}})"));
  // com.b is the last information expected, so asking for it keeps a moment of idleness between
  // two downloads from ending the wait early.
  ASSERT_TRUE(Until([&] { return Idle() && manager->GetAppInfo("com.b"); }, 10));

  std::vector<std::string> infos;
  for (const std::string& r : CdnRequests())
    if (r.ends_with("/AppInfo.json")) infos.push_back(r.substr(0, r.find('/')));
  // The main app was in flight; the icon app jumped ahead of the featured one and the others.
  EXPECT_EQ(infos, (std::vector<std::string>{"com.main", "com.badcode", "com.feat", "com.a", "com.b"}));
  EXPECT_EQ(manager->GetAppInfo("com.c"), nullptr) << "behind this app's own entry";
  EXPECT_EQ(manager->GetAppInfo("never"), nullptr);

  // One medium at a time, in the app's order; the app with an unsafe code gets none.
  std::vector<std::string> mainMedia;
  // The cut at 19 removes "com.main/Resources/" and leaves paths such as "IconBig.png". Filtering
  // by app keeps the other apps' media out of the order check.
  for (const std::string& r : CdnRequests())
    if (r.rfind("com.main/Resources/", 0) == 0) mainMedia.push_back(r.substr(19));
  EXPECT_EQ(mainMedia, (std::vector<std::string>{"Banner/Banner_en.png", "Interstitial/Interstitial_en.png",
                                                 "Rewarded/Rewarded_en.mp4", "IconBig.png", "IconSmall.png"}));
  // Looks at the whole request log, since a path built from an unsafe id might not start with the
  // category prefix. For com.badcode only its Resources are forbidden; its AppInfo.json was
  // fetched as usual.
  for (const std::string& r : server.requests()) {
    EXPECT_EQ(r.find("evil"), std::string::npos) << r;
    EXPECT_EQ(r.find("com.badcode/Resources"), std::string::npos) << r;
  }
  // Each served file carries its app and file name as text, so comparing the bytes also shows that
  // no two media were swapped. Localised media go below the language code and icons directly below
  // the app.
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.main/en/Banner.png"), MediumBytes(".png", "com.main|Banner/Banner_en.png"));
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.main/en/Interstitial.png"), MediumBytes(".png", "com.main|Interstitial/Interstitial_en.png"));
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.main/en/Rewarded.mp4"), MediumBytes(".mp4", "com.main|Rewarded/Rewarded_en.mp4"));
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.feat/Icon_Big.png"), MediumBytes(".png", "com.feat|IconBig.png"));
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.feat/Icon_Small.png"), MediumBytes(".png", "com.feat|IconSmall.png"));
  EXPECT_TRUE(manager->IsResourceLoaded("PLEXA/Crosspromo/com.b/en/Banner.png"));
  EXPECT_FALSE(manager->IsResourceLoaded("PLEXA/Crosspromo/com.c/en/Banner.png"));
  // Nothing was written outside the cache folder's own apps.
  std::vector<std::string> apps;
  for (const auto& e : std::filesystem::directory_iterator(engine::Files::CachePath() / "PLEXA" / "Crosspromo"))
    apps.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(apps.begin(), apps.end());
  // com.badcode has a folder although none of its media were requested. Had its code been used in
  // a path, com.badcode/../x would have added an "x" to this list.
  EXPECT_EQ(apps, (std::vector<std::string>{"com.a", "com.b", "com.badcode", "com.feat", "com.main"}));
  EXPECT_FALSE(std::filesystem::exists(engine::Files::CachePath() / ".." / "x"));
}

TEST_F(LoadManagerTest, AVideoBannerQueuesTheVideoAndNoImage) {
  ServeApp("com.main", "en", "Video");
  holder->SetCrosspromoIconData(PlexaJson::Read<plexa::IconData>(R"({"Default":{"LanguageCode":"en","BundleId":"com.main"}})"));
  ASSERT_TRUE(Until([&] { return Idle() && manager->GetAppInfo("com.main"); }, 10));
  // The whole request list is compared, so an extra request for Banner_en.png, which the server
  // could answer, would fail the test just as a missing video would.
  std::vector<std::string> media = CdnRequests();
  EXPECT_EQ(media, (std::vector<std::string>{"com.main/AppInfo.json", "com.main/Resources/Banner/Banner_en.mp4",
                                             "com.main/Resources/Interstitial/Interstitial_en.png",
                                             "com.main/Resources/Rewarded/Rewarded_en.mp4", "com.main/Resources/IconBig.png",
                                             "com.main/Resources/IconSmall.png"}));
}

TEST_F(LoadManagerTest, OfflineAFailedAppAndAFailedMediumComeBackEveryFiveSeconds) {
  // No information for com.a; com.main's information but not its big icon.
  ServeApp("com.main");
  // Replaces the good icon ServeApp has just put at this address.
  server.Serve(Media("com.main", "IconBig.png"), "gone", 404);
  holder->SetCrosspromoBackFillData(PlexaJson::Read<plexa::BackFillData>(
      R"({"Default":{"LanguageCode":"en","MainApp":"com.main","OtherApps":["com.a"]}})"));
  ASSERT_TRUE(Until([&] { return Idle() && server.hits(InfoPath("com.a")) == 1; }, 10));
  EXPECT_EQ(server.hits(Media("com.main", "IconBig.png")), 1);
  EXPECT_EQ(server.hits(Media("com.main", "IconSmall.png")), 1) << "the others go on meanwhile";
  // 4.5 seconds stay short of the five-second pause, and the further 0.6 bring the total to 5.1,
  // just past it.
  Advance(4.5);
  EXPECT_EQ(server.hits(InfoPath("com.a")), 1) << "no request chain every frame";
  EXPECT_EQ(server.hits(Media("com.main", "IconBig.png")), 1);
  Advance(0.6);
  ASSERT_TRUE(Until([&] { return server.hits(InfoPath("com.a")) == 2 && server.hits(Media("com.main", "IconBig.png")) == 2; }, 10));
  // From here the icon is answered properly, so the next retry, 5.1 seconds on, can store it.
  server.Serve(Media("com.main", "IconBig.png"), MediumBytes(".png", "big"), 200);
  Advance(5.1);
  ASSERT_TRUE(Until([&] { return manager->IsResourceLoaded("PLEXA/Crosspromo/com.main/Icon_Big.png"); }, 10));
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.main/Icon_Big.png"), MediumBytes(".png", "big"));
}

TEST_F(LoadManagerTest, AnAppQueuedWhileAFailedOneWaitsLoadsAtOnce) {
  ServeApp("com.main");
  manager->AppInfos().AddToQueue("com.a", true);
  ASSERT_TRUE(Until([&] { return Idle() && server.hits(InfoPath("com.a")) == 1; }, 10));
  // Measured in engine time, the clock that Advance and the retry pause are checked against. A
  // wait for com.a would show up as about five seconds, well over the limit of one.
  const double queued = engine::Time::time();
  manager->AppInfos().AddToQueue("com.main", false);
  ASSERT_TRUE(Until([&] { return manager->GetAppInfo("com.main") != nullptr; }, 10));
  EXPECT_LT(engine::Time::time() - queued, 1) << "not held back by com.a's pause";
  EXPECT_EQ(server.hits(InfoPath("com.a")), 1);
}

TEST_F(LoadManagerTest, ALanguageChangeInFlightRequeuesAndTheArrivalLoadsTheNewLanguagesMedia) {
  ServeApp("com.main");
  for (const char* f : {"Banner/Banner_de.png", "Interstitial/Interstitial_de.png", "Rewarded/Rewarded_de.mp4"})
    server.Serve(Media("com.main", f), MediumBytes(f, std::string("de|") + f), 200);
  // The delay holds the answer back long enough for the language to change between the request and
  // its arrival. Waiting for the first hit makes sure the request is really out.
  server.Delay(InfoPath("com.main"), 0.3);
  holder->SetCrosspromoBackFillData(PlexaJson::Read<plexa::BackFillData>(
      R"({"Default":{"LanguageCode":"en","MainApp":"com.main","OtherApps":["com.a","com.b"]}})"));
  ASSERT_TRUE(Until([&] { return server.hits(InfoPath("com.main")) == 1; }));
  language.LocalizationChange("de", true);
  ASSERT_TRUE(Until([&] { return Idle() && manager->GetAppInfo("com.main"); }, 10));
  // The app's only localisation is English: the German file is stored under its code.
  EXPECT_EQ(CacheRaw("PLEXA/Crosspromo/com.main/en/Banner.png"), MediumBytes(".png", "de|Banner/Banner_de.png"));
  // The English banner is on the server too, so zero hits prove that the media were chosen by the
  // language at arrival, not the one at the time of the request.
  EXPECT_EQ(server.hits(Media("com.main", "Banner/Banner_en.png")), 0);
}

TEST_F(LoadManagerTest, AnAppInNoCategoryGetsItsMediaButNoIconRequest) {
  // The information served for com.a names an app the platform data does not list.
  ServeApp("com.a");
  // Overrides the answer from ServeApp: the address still says com.a, but the content calls itself
  // com.unlisted, and the manager files it under that name.
  server.Serve(InfoPath("com.a"), AppInfo("com.unlisted"), 200, "application/json");
  holder->SetCrosspromoIconData(PlexaJson::Read<plexa::IconData>(R"({"Default":{"LanguageCode":"en","BundleId":"com.a"}})"));
  ASSERT_TRUE(Until([&] { return Idle() && manager->GetAppInfo("com.unlisted"); }, 10));
  for (const std::string& r : server.requests()) {
    // An empty category put into a path would leave two slashes side by side, which this search
    // would catch.
    EXPECT_EQ(r.find("//"), std::string::npos) << r;
    EXPECT_EQ(r.find("Icon"), std::string::npos) << r;
  }
  // At least one hit is asked for and not exactly one, because nothing is served for com.unlisted
  // and failed media are requested again.
  EXPECT_GT(server.hits("/cdn/mirabolt/Android/kids/AppsInfo/com.unlisted/Resources/Banner/Banner_en.png"), 0)
      << "its other media are this app's category's";
  int lines = 0;
  for (const auto& l : engine::Log::Lines("log"))
    if (l.text == R"(PLEXA: icons of app "com.unlisted" not loaded: the app is in no category)") ++lines;
  EXPECT_EQ(lines, 1);
}

}  // namespace

/*
 * Checks the SDK's remote, built-in and cache paths, then runs its web loader against an HTTP
 * server on the loopback address. The path checks compare plain strings, while the loader tests
 * share a fixture that points the root address at that server and starts the SDK without its
 * controller, whose own loads would mix with the counted requests. Load reports through callbacks,
 * so a test steps the world until one of them has run. Results are judged from two sides: which
 * callback came, and which server folders were asked in which order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PlexaSdkFixture.h"
#include "plexa/LoadPaths.h"

namespace {

using plexa::AdType;
using plexa::CrosspromoIconType;
using plexa::LoadPaths;
using plexa::Platform;
using plexa::PlexaWebLoader;
using plexa::ServerId;

TEST(LoadPathsTest, EveryPathOfTheRemoteTreeTheBuiltInCopiesAndTheCache) {
  // The platform is a folder in remote and built-in paths but is missing from the cache paths.
  const Platform A = Platform::Android;
  struct Case {
    std::string got, expected;
  };
  // The flag of GetResourcesPath decides whether the built-in path carries its extension: for
  // PlatformData, true gives "PlatformData.json" and false gives "PlatformData". The WinPopup and
  // Big icons share one cache file, Icon_Big.png, so a change to one name must keep the other in
  // step.
  for (const Case& c : std::vector<Case>{
           {LoadPaths::PlatformDataLoadPath().GetUrl(A), "Android/PlatformData.json"},
           {LoadPaths::PlatformDataLoadPath().GetResourcesPath(Platform::iOS, false), "PLEXA/iOS/PlatformData"},
           {LoadPaths::PlatformDataLoadPath().GetResourcesPath(A, true), "PLEXA/Android/PlatformData.json"},
           {LoadPaths::PlatformDataLoadPath().GetCachePath(), "PLEXA/PlatformData.dat"},
           {LoadPaths::AppInfoLoadPath().GetUrl(A, "kids", "com.x"), "Android/kids/AppsInfo/com.x/AppInfo.json"},
           {LoadPaths::AppInfoLoadPath().GetResourcesPath(A, false), "PLEXA/Android/AppInfo"},
           {LoadPaths::AppInfoLoadPath().GetCachePath(), "PLEXA/AppInfo.dat"},
           {LoadPaths::MonetizationDataLoadPath().GetUrl(A, "kids", "com.x"),
            "Android/kids/AppsInfo/com.x/MonetizationData.json"},
           {LoadPaths::MonetizationDataLoadPath().GetCachePath(), "PLEXA/MonetizationData.dat"},
           {LoadPaths::MediationDataLoadPath().GetUrl(A, "kids", "com.x"), "Android/kids/AppsInfo/com.x/MediationData.json"},
           {LoadPaths::MediationDataLoadPath().GetResourcesPath(A, false), "PLEXA/Android/MediationData"},
           {LoadPaths::AssetBundlesDataLoadPath().GetUrl(A, "kids", "com.x"),
            "Android/kids/AppsInfo/com.x/Resources/AssetBundles/AssetBundlesData.json"},
           {LoadPaths::AssetBundlesDataLoadPath().GetCachePath(), "PLEXA/AssetBundlesData.dat"},
           {LoadPaths::CrosspromoBackFillLoadPath().GetUrl(A, "kids"), "Android/kids/Crosspromo/CrosspromoBackFill.json"},
           {LoadPaths::CrosspromoBackFillLoadPath().GetResourcesPath(A, false), "PLEXA/Android/Crosspromo/CrosspromoBackFill"},
           {LoadPaths::CrosspromoBackFillLoadPath().GetCachePath(), "PLEXA/Crosspromo/CrosspromoBackFill.dat"},
           {LoadPaths::CrosspromoFeaturedLoadPath().GetCachePath(), "PLEXA/Crosspromo/CrosspromoFeatured.dat"},
           {LoadPaths::CrosspromoIconLoadPath().GetUrl(A, "kids"), "Android/kids/Crosspromo/CrosspromoIcon.json"},
           {LoadPaths::BackFillPreCacheAppInfoLoadPath().GetResourcesPath(A, false),
            "PLEXA/Android/Crosspromo/BackFillPreCache/MainAppInfo"},
           {LoadPaths::BackFillPreCacheAppInfoLoadPath().GetUrl(A, "kids", "com.x"), "Android/kids/AppsInfo/com.x/AppInfo.json"},
           {LoadPaths::GetCrosspromoAppInfoCachePath("com.x"), "PLEXA/Crosspromo/com.x/AppInfo.dat"},
           {LoadPaths::GetCrosspromoResourceUrl(A, "kids", "com.x", AdType::Banner, "de", ".png"),
            "Android/kids/AppsInfo/com.x/Resources/Banner/Banner_de.png"},
           {LoadPaths::GetCrosspromoImageCachePath("com.x", AdType::Interstitial, "en"),
            "PLEXA/Crosspromo/com.x/en/Interstitial.png"},
           {LoadPaths::GetCrosspromoVideoCachePath("com.x", AdType::Rewarded, "en"), "PLEXA/Crosspromo/com.x/en/Rewarded.mp4"},
           {LoadPaths::GetCrosspromoResourcePreCachePath(A, AdType::Banner, ""), "PLEXA/Android/Crosspromo/BackFillPreCache/Banner"},
           {LoadPaths::GetCrosspromoIconUrl(A, "kids", "com.x", CrosspromoIconType::Small),
            "Android/kids/AppsInfo/com.x/Resources/IconSmall.png"},
           {LoadPaths::GetCrosspromoIconUrl(A, "kids", "com.x", CrosspromoIconType::WinPopup),
            "Android/kids/AppsInfo/com.x/Resources/IconBig.png"},
           {LoadPaths::GetCrosspromoIconCachePath("com.x", CrosspromoIconType::Small), "PLEXA/Crosspromo/com.x/Icon_Small.png"},
           {LoadPaths::GetCrosspromoIconCachePath("com.x", CrosspromoIconType::WinPopup), "PLEXA/Crosspromo/com.x/Icon_Big.png"},
           {LoadPaths::GetCrosspromoIconCachePath("com.x", CrosspromoIconType::Big), "PLEXA/Crosspromo/com.x/Icon_Big.png"},
       }) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(c.got, c.expected);
  }
}

class PlexaWebLoaderTest : public plexa_test::PlexaSdkFixture {
 protected:
  // The order matters: the base SetUp resets the URL settings, so the root can only be set after
  // it, and `webLoader` stays null until StartSdk has resolved it.
  void SetUp() override {
    PlexaSdkFixture::SetUp();
    SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
    StartSdk(/*withController=*/false);
  }

  // `done` is set by either callback, `succeeded` and `body` by the success callback alone, so a
  // failed chain reads as done without success.
  struct Outcome {
    bool done = false;
    bool succeeded = false;
    std::string body;
  };
  // Turns the callback pair into a blocking call by stepping the world until one callback has run.
  // Both callbacks share ownership of the outcome, so one that comes after the wait has given up
  // still writes to live memory. Running out of time records a test failure and returns an outcome
  // with `done` false.
  Outcome Fetch(const std::string& url, double wallSeconds = 5) {
    auto outcome = std::make_shared<Outcome>();
    webLoader->Load(
        url,
        [outcome](const PlexaWebLoader::Request& r) {
          outcome->done = outcome->succeeded = true;
          outcome->body = r.text;
        },
        [outcome] { outcome->done = true; });
    EXPECT_TRUE(Until([&] { return outcome->done; }, wallSeconds)) << url;
    return *outcome;
  }

  // As a member it exists before SetUp asks for its port, and it is destroyed only after TearDown
  // has run.
  LoopbackServer server;
};

// The chain asks "cdn", then "plexa", then the language's regional server if there is one, and
// stops at the first success. For "pt-br" the answers 500 and 503 lead on to "la", whose 200 ends
// it after three requests. For "be" the 200 waiting at "usa" is never asked for.
TEST_F(PlexaWebLoaderTest, ServerChainByFailureAndLanguage) {
  struct Case {
    const char* language;
    std::vector<std::pair<std::string, int>> answers;  // server folder, status (others answer 404)
    bool succeeds;
    std::vector<std::string> asked;
  };
  for (const Case& c : std::vector<Case>{
           // A CDN that answers 404 and a main server that answers 200: no regional request.
           {"en", {{"plexa", 200}}, true, {"cdn", "plexa"}},
           {"en", {{"cdn", 200}}, true, {"cdn"}},
           {"pt-br", {{"cdn", 500}, {"plexa", 503}, {"la", 200}}, true, {"cdn", "plexa", "la"}},
           {"ru", {}, false, {"cdn", "plexa", "cis"}},
           // A language without a regional server fails after the second request.
           {"be", {{"usa", 200}}, false, {"cdn", "plexa"}},
       }) {
    SCOPED_TRACE(c.language);
    // The server keeps its answers from row to row, so each row needs its own file name. The two
    // "en" rows get file-en2.json and file-en1.json; a new row with the same language and the same
    // number of requests would collide.
    const std::string file = std::string("file-") + c.language + std::to_string(c.asked.size()) + ".json";
    language.rawCode = c.language;
    for (const auto& [folder, status] : c.answers) server.Serve("/" + folder + "/mirabolt/x/" + file, "{}", status);
    // The request list also grows over the rows; this index marks where the present row begins.
    const size_t before = server.requests().size();
    Outcome o = Fetch("x/" + file);
    EXPECT_EQ(o.succeeded, c.succeeds);
    std::vector<std::string> asked;
    auto requests = server.requests();
    // Cuts out the server folder: in "/cdn/mirabolt/x/f.json" the second slash is at index 4, so
    // three characters from index 1 give "cdn".
    for (size_t i = before; i < requests.size(); ++i) asked.push_back(requests[i].substr(1, requests[i].find('/', 1) - 1));
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(PlexaWebLoaderTest, EachAttemptGivesUpAfterItsTimeOutAndTheChainGoesOn) {
  // The good answer must come within the time-out: sanitized builds answer slower.
  webLoader->requestTimeout = ScaledSeconds(0.4);
  // The first server does have a good answer, but one that comes long after the 0.4 second limit,
  // so only the time-out can move the chain on to "plexa".
  server.Serve("/cdn/mirabolt/slow.json", "late");
  server.Delay("/cdn/mirabolt/slow.json", ScaledSeconds(3));
  server.Serve("/plexa/mirabolt/slow.json", "{\"ok\":true}");
  const auto start = std::chrono::steady_clock::now();
  Outcome o = Fetch("slow.json");
  EXPECT_TRUE(o.succeeded);
  EXPECT_EQ(o.body, "{\"ok\":true}");
  // The bound lies between the time-out of 0.4 and the delay of 3 seconds, all scaled alike, so it
  // holds only if the slow request was really abandoned.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(ScaledSeconds(2)));
  // The constant is separate from the instance field shortened above.
  EXPECT_EQ(PlexaWebLoader::RequestTimeout, 15);
}

// Loads of the same URL are not merged: each caller gets its own request and its own callback,
// hence two hits.
TEST_F(PlexaWebLoaderTest, TwoLoadsOfOneUrlRunAsTwoChains) {
  server.Serve("/cdn/mirabolt/same.json", "{}");
  int successes = 0;
  webLoader->Load("same.json", [&](const PlexaWebLoader::Request&) { ++successes; }, nullptr);
  webLoader->Load("same.json", [&](const PlexaWebLoader::Request&) { ++successes; }, nullptr);
  EXPECT_TRUE(Until([&] { return successes == 2; }));
  EXPECT_EQ(server.hits("/cdn/mirabolt/same.json"), 2);
}

TEST_F(PlexaWebLoaderTest, WithoutARootEveryAttemptFailsAtOnceWithoutARequest) {
  // Takes away the root after the SDK has started, which shows that the loader looks it up at load
  // time and not when it is bound.
  net::Urls::Reset();
  bool failed = false;
  webLoader->Load("Android/PlatformData.json", nullptr, [&] { failed = true; });
  // There is no stepping before this check: the failure callback can run before Load returns, so a
  // caller must have its state ready before the call.
  EXPECT_TRUE(failed) << "no server is known: the chain ends inside the call";
  EXPECT_TRUE(Gets().empty());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(PlexaWebLoaderTest, TheRootPlacesTheServerAsSubDomainOrFolder) {
  // With the {server} placeholder the server name replaces it inside the host.
  SetRoot("https://{server}.example.org");
  EXPECT_EQ(PlexaWebLoader::GetServerUrl("Android/PlatformData.json", ServerId::Cdn),
            "https://cdn.example.org/mirabolt/Android/PlatformData.json");
  // Without the placeholder the server name becomes the first folder, and the root's closing slash
  // is not doubled.
  SetRoot("http://127.0.0.1:8080/");
  EXPECT_EQ(PlexaWebLoader::GetServerUrl("a.json", ServerId::Eu), "http://127.0.0.1:8080/eu/mirabolt/a.json");
}

}  // namespace

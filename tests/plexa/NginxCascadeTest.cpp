/*
 * Runs a cold start of the SDK against an nginx server that serves a folder tree from disk, then
 * follows the same eight files through three records. The holder's events show what was stored,
 * the log and the request list show where each file came from, and the cache files show what was
 * written. The checks count exactly, so the start has to settle before they run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HolderEvents.h"
#include "PlexaSdkFixture.h"
#include "support/NginxServer.h"

namespace {

/// The remote tree of tests/plexa/remote: every kind under the main server's folder only.
std::filesystem::path RemoteTree() {
  const char* resources = std::getenv("CF_RESOURCES");
  // The tree is a sibling of the resource folder: with CF_RESOURCES=/app/res the path is
  // /app/tests/plexa/remote. Without the variable the path is empty.
  return resources ? std::filesystem::path(resources).parent_path() / "tests/plexa/remote" : std::filesystem::path();
}

class NginxCascadeTest : public plexa_test::PlexaSdkFixture {};

TEST_F(NginxCascadeTest, ColdStartFetchesTheEightKindsInCascadeOrderAndCachesThem) {
  NginxServer nginx(RemoteTree(), dataDir);
  ASSERT_TRUE(nginx.running());
  SetRoot(nginx.url());

  StartSdk();
  // Events after the start copy of the monetisation data.
  plexa_test::HolderEvents events(*holder);
  // Nine lines are one for the built-in monetisation data and eight for the remote files.
  ASSERT_TRUE(Until([&] { return PlexaLines().size() == 9; }));
  // Runs on a little after the last expected line, so that a surplus event or request would show
  // up in the exact counts below.
  Step(10);

  for (const char* kind : {"Platform", "AppInfo", "Monetization", "Mediation", "BackFill", "Featured", "Icon", "AssetBundles"})
    EXPECT_EQ(events.Count(kind), 1) << kind;
  const std::vector<std::string> trace = PlexaLines();
  EXPECT_EQ(trace.front(), "MonetizationData from builtin");
  for (size_t i = 1; i < trace.size(); ++i) EXPECT_NE(trace[i].find(" from remote"), std::string::npos) << trace[i];

  // The CDN is asked first for every file, in the cascade's order.
  std::vector<std::string> cdn;
  // Keeps the file name after the last slash, in the order of the requests.
  for (const std::string& url : Gets())
    if (url.find("/cdn/") != std::string::npos) cdn.push_back(url.substr(url.rfind('/') + 1));
  EXPECT_EQ(cdn, (std::vector<std::string>{"PlatformData.json", "AppInfo.json", "MonetizationData.json",
                                           "AssetBundlesData.json", "MediationData.json", "CrosspromoBackFill.json",
                                           "CrosspromoFeatured.json", "CrosspromoIcon.json"}));
  EXPECT_EQ(nginx.requests().size(), 16u) << "each file from the CDN (404), then from the main server";
  EXPECT_EQ(holder->AppInfoData()->CommonInfo->AppName, "Candy Factory (remote)");

  for (const char* file : {"PLEXA/PlatformData.dat", "PLEXA/AppInfo.dat", "PLEXA/MonetizationData.dat",
                           "PLEXA/MediationData.dat", "PLEXA/AssetBundlesData.dat", "PLEXA/Crosspromo/CrosspromoBackFill.dat",
                           "PLEXA/Crosspromo/CrosspromoFeatured.dat", "PLEXA/Crosspromo/CrosspromoIcon.dat"}) {
    SCOPED_TRACE(file);
    auto text = CacheText(file);
    ASSERT_TRUE(text);
    // The cached text is indented JSON, and the time of the store is not part of it.
    EXPECT_EQ(text->substr(0, 4), "{\n  ");
    EXPECT_EQ(text->find("LastUpdateTime"), std::string::npos);
  }
  EXPECT_NE(CacheText("PLEXA/MonetizationData.dat")->find("\"MonetizationType\": \"AdsPriority\""), std::string::npos);
  EXPECT_NE(CacheText("PLEXA/MediationData.dat")->find("\"Network\": \"AdMob\""), std::string::npos);
}

}  // namespace

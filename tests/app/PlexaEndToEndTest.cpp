#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/NginxServer.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kKinds = {"PlatformData",     "AppInfo",           "MonetizationData",
                                         "MediationData",    "AssetBundlesData",  "CrosspromoBackFill",
                                         "CrosspromoFeatured", "CrosspromoIcon"};

/// The program as a newcomer runs it, in a folder of its own.
class PlexaEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    work = fs::temp_directory_path() / ("cf-e2e-" + std::to_string(rd()));
    fs::create_directories(work);
    const char* r = std::getenv("CF_RESOURCES");
    ASSERT_NE(r, nullptr);
    resources = r;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(work, ec);
  }

  /// The trace of a short real-time run on `data`.
  std::string Run(const fs::path& data, const std::string& plexaUrl) {
    std::string cmd = std::string(CANDY_FACTORY_PATH) + " --realtime --seconds 2 --trace --data-dir '" + data.string() +
                      "' --resources '" + resources.string() + "'";
    if (!plexaUrl.empty()) cmd += " --plexa-url " + plexaUrl;
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    EXPECT_EQ(pclose(p), 0) << out;
    return out;
  }
  static bool Has(const std::string& trace, const std::string& text) { return trace.find(text) != std::string::npos; }
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path work;
  fs::path resources;
};

TEST_F(PlexaEndToEndTest, RemoteThenBrokenAnswersThenNoServer) {
  NginxServer nginx(resources.parent_path() / "tests/plexa/remote", work);
  ASSERT_TRUE(nginx.running());
  const fs::path data = work / "data";

  const std::string first = Run(data, nginx.url());
  EXPECT_TRUE(Has(first, "web " + nginx.url() + "/cdn/mirabolt/Android/PlatformData.json -> 404")) << first;
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(first, "plexa " + kind + " from remote")) << kind << "\n" << first;

  // A broken answer and another kind's file on the server leave their cache files as they were.
  const fs::path cache = data / "AppCache/PLEXA";
  const std::string monetization = Bytes(cache / "MonetizationData.dat");
  const std::string appInfo = Bytes(cache / "AppInfo.dat");
  ASSERT_FALSE(monetization.empty());
  const std::string app = "plexa/mirabolt/Android/kids/AppsInfo/com.example.app/";
  nginx.Put(app + "MonetizationData.json", "{\"Default\": {\"MonetizationType\": ");
  nginx.Put(app + "AppInfo.json", Bytes(nginx.root() / "plexa/mirabolt/Android/PlatformData.json"));
  const std::string second = Run(data, nginx.url());
  EXPECT_TRUE(Has(second, "plexa MonetizationData from cache")) << second;
  EXPECT_TRUE(Has(second, "plexa AppInfo from cache")) << second;
  EXPECT_TRUE(Has(second, "plexa MediationData from remote")) << second;
  EXPECT_EQ(Bytes(cache / "MonetizationData.dat"), monetization);
  EXPECT_EQ(Bytes(cache / "AppInfo.dat"), appInfo);

  nginx.Stop();
  const std::string third = Run(data, nginx.url());
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(third, "plexa " + kind + " from cache")) << kind << "\n" << third;
}

TEST_F(PlexaEndToEndTest, AFreshFolderWithoutAServerUsesTheBuiltInCopies) {
  const std::string trace = Run(work / "fresh", "");
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(trace, "plexa " + kind + " from builtin")) << kind << "\n" << trace;
  EXPECT_FALSE(Has(trace, " web ")) << "no server is asked";
}

}  // namespace

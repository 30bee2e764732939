/*
 * Runs the built program as a child process against a local nginx and judges it by its trace, its
 * cache files and its saved preferences. Each test works in a temporary folder of its own. Inside
 * a test the order of runs matters, because the data folder carries over: a first run fills the
 * cache from the server, and later runs show what the program does when answers break, the server
 * stops or none is named. The cross-promotion tests add served apps and media, then play from
 * copies of the filled folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "support/NginxServer.h"
#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;

// These names appear as they are in the trace, as in "plexa AppInfo from cache", so a test can
// loop over them to check the source of each kind.
const std::vector<std::string> kKinds = {"PlatformData",     "AppInfo",           "MonetizationData",
                                         "MediationData",    "AssetBundlesData",  "CrosspromoBackFill",
                                         "CrosspromoFeatured", "CrosspromoIcon"};

/// The program as a newcomer runs it, in a folder of its own.
class PlexaEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number keeps the folders of tests that run at the same time apart.
    work = fs::temp_directory_path() / ("cf-e2e-" + std::to_string(rd()));
    fs::create_directories(work);
    const char* r = std::getenv("CF_RESOURCES");
    // A fatal failure in SetUp keeps the test body from running; CF_RESOURCES has to be set in the
    // environment.
    ASSERT_NE(r, nullptr);
    resources = r;
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code the removal reports failure instead of throwing, so leftover files do not
    // fail a test.
    fs::remove_all(work, ec);
  }

  /// The trace of a short real-time run on `data`.
  std::string Run(const fs::path& data, const std::string& plexaUrl, const char* seconds = "2") {
    // The command goes through a shell; the quotes keep a path with spaces one argument.
    std::string cmd = std::string(CANDY_FACTORY_PATH) + " --realtime --seed 1 --seconds " + seconds + " --trace --data-dir '" +
                      data.string() + "' --resources '" + resources.string() + "'";
    if (!plexaUrl.empty()) cmd += " --plexa-url " + plexaUrl;
    return Trace(cmd);
  }
  /// The trace of an autoplay run on `data` that names no server.
  std::string Autoplay(const fs::path& data, const std::string& options) {
    // The options are appended unquoted, so one string can hold several of them.
    return Trace(std::string(CANDY_FACTORY_PATH) + " --autoplay --trace --seed 7 --data-dir '" + data.string() +
                 "' --resources '" + resources.string() + "' " + options);
  }
  static std::string Trace(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // The output is read to its end before pclose, since a child facing a full pipe would block
    // while pclose waits for it. Any status but 0 fails the test and prints at most the last 3000
    // characters: a trace of 10000 is shown from offset 7000.
    EXPECT_EQ(pclose(p), 0) << cmd << "\n" << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    return out;
  }
  static bool Has(const std::string& trace, const std::string& text) { return trace.find(text) != std::string::npos; }
  // A file that cannot be opened reads as an empty string.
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
  // The address under cdn/ answers 404, yet the loop below expects PlatformData from remote as
  // well, so one failed address must not end the search for a kind.
  EXPECT_TRUE(Has(first, "web " + nginx.url() + "/cdn/mirabolt/Android/PlatformData.json -> 404")) << first;
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(first, "plexa " + kind + " from remote")) << kind << "\n" << first;

  // A broken answer and another kind's file on the server leave their cache files as they were.
  const fs::path cache = data / "AppCache/PLEXA";
  const std::string monetization = Bytes(cache / "MonetizationData.dat");
  const std::string appInfo = Bytes(cache / "AppInfo.dat");
  // A missing file also reads as empty, and two empty strings would make the comparison after the
  // second run pass for nothing.
  ASSERT_FALSE(monetization.empty());
  const std::string app = "plexa/mirabolt/Android/kids/AppsInfo/com.example.app/";
  // Cut off in the middle, so it fails as JSON. The AppInfo below is valid JSON of another kind,
  // so it can only be refused for its content.
  nginx.Put(app + "MonetizationData.json", "{\"Default\": {\"MonetizationType\": ");
  nginx.Put(app + "AppInfo.json", Bytes(nginx.root() / "plexa/mirabolt/Android/PlatformData.json"));
  const std::string second = Run(data, nginx.url());
  EXPECT_TRUE(Has(second, "plexa MonetizationData from cache")) << second;
  EXPECT_TRUE(Has(second, "plexa AppInfo from cache")) << second;
  // A kind whose answer is still good keeps coming from the server; the fallback is made kind by
  // kind.
  EXPECT_TRUE(Has(second, "plexa MediationData from remote")) << second;
  EXPECT_EQ(Bytes(cache / "MonetizationData.dat"), monetization);
  EXPECT_EQ(Bytes(cache / "AppInfo.dat"), appInfo);

  nginx.Stop();
  // The address is still named but nothing listens there. The two kinds with broken answers must
  // come from the cache too, which shows that their files survived the second run.
  const std::string third = Run(data, nginx.url());
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(third, "plexa " + kind + " from cache")) << kind << "\n" << third;
}

TEST_F(PlexaEndToEndTest, AFreshFolderWithoutAServerUsesTheBuiltInCopies) {
  // The folder is new, so there is no cache, and the empty address leaves out --plexa-url; only
  // the built-in copies remain.
  const std::string trace = Run(work / "fresh", "");
  for (const std::string& kind : kKinds) EXPECT_TRUE(Has(trace, "plexa " + kind + " from builtin")) << kind << "\n" << trace;
  EXPECT_FALSE(Has(trace, " web ")) << "no server is asked";
}

// Promoted apps on nginx: the icon's app with every medium, another app, one id and one
// localisation code that would climb out of the cache folder.
class CrosspromoEndToEndTest : public PlexaEndToEndTest {
 protected:
  static constexpr const char* kCategory = "plexa/mirabolt/Android/kids/";
  static constexpr const char* kApp = "com.example.main";

  // The code ends up in the paths of the localised media, which is how "../x" would lead out of
  // the app's folder.
  static std::string AppInfo(const std::string& id, const std::string& code) {
    return R"({"CommonInfo":{"BundleId":")" + id + R"(","StoreUrl":"market://details?id=)" + id +
           R"("},"AppLocalizationData":{"Default":{"LanguageCode":")" + code + R"(","IconDesciption":"Play!","BannerType":"Image"}}})";
  }
  static std::string Image(int width, int height) {
    const std::vector<uint8_t> png = testing_support::Png(width, height);
    return {png.begin(), png.end()};
  }
  void WriteRemote(const NginxServer& nginx) {
    // com.example.app is the app the program itself runs as; the others are promoted. "../evil" is
    // listed like a normal id but gets no files, since the test looks for requests and folders
    // that name it.
    nginx.Put("plexa/mirabolt/Android/PlatformData.json",
              R"({"Platform":"Android","CategoriesData":[{"CategoryId":"kids","AppsList":[{"BundleId":"com.example.app"},
                 {"BundleId":"com.example.main"},{"BundleId":"com.example.other"},{"BundleId":"../evil"},
                 {"BundleId":"com.example.badcode"}]}]})");
    nginx.Put(std::string(kCategory) + "Crosspromo/CrosspromoBackFill.json",
              R"({"Default":{"LanguageCode":"en","MainApp":"com.example.main",
                 "OtherApps":["com.example.other","../evil","com.example.badcode"]}})");
    nginx.Put(std::string(kCategory) + "Crosspromo/CrosspromoIcon.json",
              R"({"Default":{"LanguageCode":"en","BundleId":"com.example.main","Enabled":true,"ShowInApps":["com.example.app"],
                 "IconTypeSettings":[{"IconType":"Small","CooldownTimer":0,"LimitShow":100,"ClickDisable":5}]}})");
    for (const char* id : {"com.example.main", "com.example.other", "com.example.badcode"}) {
      const std::string app = std::string(kCategory) + "AppsInfo/" + id + "/";
      nginx.Put(app + "AppInfo.json", AppInfo(id, id == std::string("com.example.badcode") ? "../x" : "en"));
      // Each picture has its own size and the video carries the app's id, so a medium cached under
      // another's name fails the byte comparison.
      media[app + "Resources/IconSmall.png"] = Image(128, 128);
      media[app + "Resources/IconBig.png"] = Image(256, 256);
      media[app + "Resources/Banner/Banner_en.png"] = Image(64, 32);
      media[app + "Resources/Interstitial/Interstitial_en.png"] = Image(32, 64);
      const std::vector<uint8_t> video = testing_support::Mp4(std::string("video of ") + id);
      media[app + "Resources/Rewarded/Rewarded_en.mp4"] = std::string(video.begin(), video.end());
    }
    // What the unsafe code would ask for.
    media[std::string(kCategory) + "AppsInfo/com.example.badcode/Resources/Banner/Banner_../x.png"] = "climbed";
    // Served reads from the same map, so the bytes expected in the cache are the bytes put on the
    // server.
    for (const auto& [path, bytes] : media) nginx.Put(path, bytes);
  }
  // The served bytes of the icon app's medium.
  std::string Served(const std::string& file) { return media.at(std::string(kCategory) + "AppsInfo/" + kApp + "/Resources/" + file); }

  std::string Pref(size_t run, const std::string& key) {
    // Parsing does not throw: a missing or broken file gives a discarded value, which is no
    // object, and the result is an empty string.
    const auto prefs = nlohmann::json::parse(Bytes(work / ("play" + std::to_string(run)) / "prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("strings") || !prefs["strings"].contains(key)) return "";
    return prefs["strings"][key].get<std::string>();
  }

  // Server path to content, filled by WriteRemote; Served throws for a path that is not in it.
  std::map<std::string, std::string> media;
};

TEST_F(CrosspromoEndToEndTest, ARealtimeRunCachesTheIconAppThenCacheOnlyRunsShowAndClickItThroughEachGate) {
  if (NginxServer::Program().empty()) GTEST_SKIP() << "nginx is not installed: scripts/setup.sh installs nginx-light";
  NginxServer nginx(resources.parent_path() / "tests/plexa/remote", work);
  ASSERT_TRUE(nginx.running());
  WriteRemote(nginx);
  const fs::path data = work / "data";
  // The three seconds are real time and have to cover the download of all the media compared
  // below.
  const std::string first = Run(data, nginx.url(), "3");
  EXPECT_TRUE(Has(first, "plexa AppInfo com.example.main from remote")) << first;

  // The icon app's information and media, byte for byte, at their cache paths.
  const fs::path cache = data / "AppCache/PLEXA/Crosspromo";
  // The cached file is Base64 around JSON. The text looked for has a space after the colon that
  // the served file lacks, so the information is written out anew and not copied byte for byte
  // like the media.
  const std::vector<uint8_t> info = core::Base64::Decode(Bytes(cache / kApp / "AppInfo.dat"));
  EXPECT_NE(std::string(info.begin(), info.end()).find(R"("StoreUrl": "market://details?id=com.example.main")"), std::string::npos);
  EXPECT_EQ(Bytes(cache / kApp / "Icon_Small.png"), Served("IconSmall.png"));
  EXPECT_EQ(Bytes(cache / kApp / "Icon_Big.png"), Served("IconBig.png"));
  EXPECT_EQ(Bytes(cache / kApp / "en/Banner.png"), Served("Banner/Banner_en.png"));
  EXPECT_EQ(Bytes(cache / kApp / "en/Interstitial.png"), Served("Interstitial/Interstitial_en.png"));
  EXPECT_EQ(Bytes(cache / kApp / "en/Rewarded.mp4"), Served("Rewarded/Rewarded_en.mp4"));
  // Neither the unsafe id nor the unsafe code was asked for or written.
  for (const std::string& r : nginx.requests()) {
    EXPECT_EQ(r.find("evil"), std::string::npos) << r;
    // The AppInfo of this app may be requested, since only that file reveals the bad code; its
    // media may not.
    EXPECT_EQ(r.find("com.example.badcode/Resources"), std::string::npos) << r;
  }
  std::set<std::string> apps;
  for (const auto& e : fs::directory_iterator(cache))
    if (e.is_directory()) apps.insert(e.path().filename().string());
  // The app with the bad code keeps a folder for its information, while "../evil" leaves none.
  EXPECT_EQ(apps, (std::set<std::string>{"com.example.badcode", "com.example.main", "com.example.other"}));
  for (const auto& e : fs::recursive_directory_iterator(data)) {
    const std::string rel = fs::relative(e.path(), data).string();
    // Nothing but the cache, the preferences and the device id may lie in the data folder. An
    // entry named "x" would come from the code "../x" used as a folder name.
    EXPECT_TRUE(rel.rfind("AppCache", 0) == 0 || rel == "prefs.json" || rel == "device-id") << rel;
    EXPECT_EQ(rel.find("evil"), std::string::npos) << rel;
    EXPECT_NE(e.path().filename(), "x") << rel;
  }
  nginx.Stop();

  // 180 s of play from the cache alone: the first-run flight and most of a factory run, too
  // early for the icon.
  const std::string played = Autoplay(data, "--seconds 185");
  EXPECT_FALSE(Has(played, " web ")) << "cache only";
  // The mediation's cross-promotion banners may show by then; no icon may.
  for (const char* icon : {"crosspromo show Small", "crosspromo show Big", "crosspromo show WinPopup"})
    EXPECT_FALSE(Has(played, icon)) << "not before 180 s of play";

  // Then a delivery in each gate mode, each from its own copy of that folder.
  const std::string modes[] = {"", "--parental-gate math", "--parental-gate numeric --autoplay-gate pass"};
  // The index ties things together: traces[i] comes from modes[i], played in the folder that
  // Pref(i, ...) reads.
  std::vector<std::string> traces;
  for (size_t i = 0; i < std::size(modes); ++i) {
    // Each run adds to the saved counters, so in a shared folder the second run would end with a
    // ShowCounter of 2 instead of the 1 expected below. The copies also hold the progress of the
    // long run, which is why the icon can show within six seconds.
    const fs::path copy = work / ("play" + std::to_string(i));
    fs::create_directories(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    traces.push_back(Autoplay(copy, "--scene Runner --seconds 6 " + modes[i]));
  }
  const std::string show = "crosspromo show Small com.example.main";
  const std::string url = "url market://details?id=com.example.main";
  for (size_t i = 0; i < traces.size(); ++i) {
    const std::string& t = traces[i];
    EXPECT_FALSE(Has(t, " web ")) << "cache only";
    // Shown as the delivery starts, then tapped.
    const size_t shown = t.find(show);
    // npos is the largest size_t and would pass the "greater than" check below, so a missing line
    // has to stop the test here.
    ASSERT_NE(shown, std::string::npos) << t;
    EXPECT_GT(shown, t.find("scene loaded Runner")) << t;
    EXPECT_LT(shown, t.find("runner start")) << t;
    EXPECT_TRUE(Has(t, "crosspromo click com.example.main")) << i;
    // One show and one click are counted in all three modes, even where the gate is failed and no
    // address opens.
    EXPECT_NE(Pref(i, "CROSSPROMO_ICON_SMALL_en_COUNTERS").find(R"("BundleId":"com.example.main","ClickCounter":1,"ShowCounter":1)"),
              std::string::npos)
        << Pref(i, "CROSSPROMO_ICON_SMALL_en_COUNTERS");
  }
  // Without a gate the tap opens the store page at once.
  EXPECT_TRUE(Has(traces[0], url));
  EXPECT_FALSE(Has(traces[0], " gate "));
  // No --autoplay-gate is given in this mode, so the player answers with the default "fail" and
  // the store page must stay closed.
  EXPECT_TRUE(Has(traces[1], "gate show Plexa"));
  EXPECT_TRUE(Has(traces[1], "gate fail"));
  EXPECT_FALSE(Has(traces[1], url));
  // The numeric gate is another window than the math one, and with "pass" the same tap does reach
  // the store page.
  EXPECT_TRUE(Has(traces[2], "gate show Popup"));
  EXPECT_TRUE(Has(traces[2], "gate pass"));
  EXPECT_TRUE(Has(traces[2], url));
}

}  // namespace

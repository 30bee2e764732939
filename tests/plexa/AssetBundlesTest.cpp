/*
 * Runs the asset bundle holder against a local HTTP server and checks which bundles it requests,
 * loads, drops and keeps on disk. The start helper sets the screen size, resource roots, services
 * and app identity; a test then serves bundle texts and hands in voice records, which sets off the
 * requests. Results are read back by looking up a clip or an atlas, and by the server's list of
 * requests. The start helper has to run before records arrive, because it fills in the pointer
 * used for the lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlexaSdkFixture.h"
#include "core/DebugService.h"
#include "core/GraphicPlatformController.h"
#include "core/PlatformsAtlasesHolder.h"
#include "net/AssetBundleStore.h"
#include "plexa/AssetBundles/AssetBundlesHolder.h"
#include "plexa/AssetBundles/AssetBundlesInstaller.h"
#include "plexa/PlexaJson.h"

namespace {

using plexa::AssetBundles::AssetBundlesHolder;

// The same text is served and used for the checksum in the record, so the two agree unless a test
// alters one of them.
std::string VoiceBundle(const std::string& lang) {
  return R"({"clips": {"Voices/)" + lang + R"(/hello": 2.5}})";
}
const std::string kHd = R"({"assets": {"Assets/AssetBundles/Content/GraphicPlatforms/Menu.x2.asset":
    {"spriteAtlas": {"name": "Menu.x2", "sprites": [{"name": "Play", "size": [2, 1]}]}}}})";
std::string Hash(char c) { return std::string(32, c); }

class AssetBundlesTest : public plexa_test::PlexaSdkFixture {
 protected:
  void Start(int screenWidth, const std::string& table = "") {
    engine::Settings::Get().screenWidth = screenWidth;
    // Multiplying before dividing keeps the integer result right: 1280 * 9 / 16 is 720, while 9 /
    // 16 first would be 0.
    engine::Settings::Get().screenHeight = screenWidth * 9 / 16;
    const char* r = std::getenv("CF_RESOURCES");
    // A graphics table given by a test goes into a folder of the test's own data directory, so the
    // shared resources are left untouched.
    const auto overlay = dataDir / "overlay";
    std::filesystem::create_directories(overlay);
    if (!table.empty()) std::ofstream(overlay / "HdGraphicsAssetBundlesDictionary.json") << table;
    // The environment variable may be unset; a null pointer must not reach the path constructor,
    // so an empty path takes its place.
    engine::Settings::Get().resourceRoots = {overlay, r ? r : ""};
    SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
    StartSdk(false, [](di::Container& c) {
      c.BindInterfacesTo<core::DebugService>().AsSingle();
      c.BindInterfacesAndSelfTo<core::GraphicPlatformController>().AsSingle();
      c.Bind<core::PlatformsAtlasesHolder>().AsSingle();
      plexa::AssetBundles::AssetBundlesInstaller::Install(c);
    });
    bundles = &world->projectContainer().Resolve<AssetBundlesHolder>();
    holder->SetBundleId("com.example.app");  // as the SDK's controller sets them
    holder->SetPlatform(plexa::Platform::Android);
    // The category found for this bundle id becomes part of the request path, which is why the
    // served paths contain kids and com.example.app.
    holder->SetPlatformData(plexa::PlexaJson::Read<plexa::PlatformData>(
        R"({"CategoriesData": [{"CategoryId": "kids", "AppsList": [{"BundleId": "com.example.app"}]}]})"));
  }
  // The settings are one shared object, so what the start helper changed has to be undone here or
  // the next test would inherit it.
  void TearDown() override {
    engine::Settings::Get().resourceRoots.clear();
    engine::Settings::Get().screenWidth = 1920;
    engine::Settings::Get().screenHeight = 1080;
    PlexaSdkFixture::TearDown();
  }
  void ServeVoice(const std::string& lang, double delay = 0) {
    const std::string path = "/cdn/mirabolt/Android/kids/AppsInfo/com.example.app/Resources/AssetBundles/voice/" + lang;
    server.Serve(path, VoiceBundle(lang));
    if (delay > 0) server.Delay(path, delay);
  }
  // The checksum is passed in, not computed here, so a test can write a record that does not match
  // the served bundle.
  std::string VoiceRecord(const std::string& lang, char hash, uint32_t crc) {
    return R"({"Name": ")" + lang + R"(", "Hash": ")" + Hash(hash) + R"(", "Crc": )" + std::to_string(crc) + "}";
  }
  void Arrive(const std::string& voices) {
    holder->SetAssetBundlesData(plexa::PlexaJson::Read<plexa::AssetBundlesData>(R"({"VoicesBundles": [)" + voices + "]}"));
  }
  static uint32_t Crc(const std::string& s) { return net::AssetBundleStore::Crc32(s); }
  bool Clip(const std::string& lang) { return bundles->LoadAudioClip("Voices/" + lang + "/hello") != nullptr; }

  LoopbackServer server;
  AssetBundlesHolder* bundles = nullptr;
};

TEST_F(AssetBundlesTest, ALanguageChangeUnloadsTheBundleAtOnceAndRequestsTheNewOne) {
  Start(1280);
  ServeVoice("en");
  // The delay opens a gap in which the old bundle is gone and the new one has not come yet, so
  // both lookups can be seen to fail.
  ServeVoice("de", 0.3);
  Arrive(VoiceRecord("en", 'a', Crc(VoiceBundle("en"))) + "," + VoiceRecord("de", 'b', Crc(VoiceBundle("de"))));
  ASSERT_TRUE(Until([&] { return Clip("en"); }));

  language.LocalizationChange("de", true);
  EXPECT_FALSE(Clip("en")) << "unloaded with its clips at once";
  EXPECT_FALSE(Clip("de"));
  ASSERT_TRUE(Until([&] { return Clip("de"); }));
  EXPECT_EQ(server.hits("/cdn/mirabolt/Android/kids/AppsInfo/com.example.app/Resources/AssetBundles/voice/de"), 1);

  // A late download after its cache was replaced is ignored; a bundle in the store needs no request.
  ServeVoice("de", 0.3);
  // Without its stored copy, de has to be requested from the slow server again, so a reply is
  // still on its way when the language goes back to en.
  std::filesystem::remove_all(engine::Files::CachePath() / "AssetBundles/de");
  language.LocalizationChange("de", true);  // a new "de" request, slow
  language.LocalizationChange("en", true);  // from the store
  ASSERT_TRUE(Until([&] { return Clip("en"); }));
  // Still the single request from the start of the test, so the second load of en did not touch
  // the server.
  EXPECT_EQ(server.hits("/cdn/mirabolt/Android/kids/AppsInfo/com.example.app/Resources/AssetBundles/voice/en"), 1);
  // The condition is never true, so this runs its full 0.8 s, well past the 0.3 s delay, and the
  // late reply has time to come in.
  StepWorldUntil(*world, [] { return false; }, 0.8);
  EXPECT_FALSE(Clip("de"));
  EXPECT_TRUE(Clip("en"));
}

TEST_F(AssetBundlesTest, ABadCrcOrAnUnusableRecordLeavesNoBundle) {
  Start(1280);
  ServeVoice("en");
  // One more than the real checksum, so the download succeeds but its content does not match the
  // record.
  Arrive(VoiceRecord("en", 'a', Crc(VoiceBundle("en")) + 1));
  // Ends at the third request or when the limit runs out; the extra frames after it give a wrongly
  // accepted bundle the chance to show up.
  StepWorldUntil(*world, [&] { return server.requests().size() >= 3; }, 3);
  Step(10);
  EXPECT_FALSE(Clip("en"));
  EXPECT_FALSE(std::filesystem::exists(engine::Files::CachePath() / "AssetBundles/en"));

  const size_t asked = server.requests().size();
  // The first record has an unusable hash, the second a name that would lead out of the bundle
  // folder. Both are dropped before any request is made, so the count does not change.
  Arrive(R"({"Name": "en", "Hash": "zz", "Crc": 1}, {"Name": "../en", "Hash": ")" + Hash('a') + R"(", "Crc": 1})");
  Step(10);
  EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(AssetBundlesTest, GraphicsComeFromTheTablesLastRecordOnlyOnTheDoublePlatform) {
  // Three records share a name and differ in version. Only the last one carries the checksum of
  // the served bundle, and its name and version form the file name hd_3.
  const std::string table = R"({"Android": [{"Version": 1, "Name": "hd", "Hash": ")" + Hash('1') + R"(", "Crc": 1},
      {"Version": 2, "Name": "hd", "Hash": ")" + Hash('2') + R"(", "Crc": 2},
      {"Version": 3, "Name": "hd", "Hash": ")" + Hash('3') + R"(", "Crc": )" + std::to_string(Crc(kHd)) + "}]}";
  server.Serve("/cdn/mirabolt/Android/kids/AppsInfo/com.example.app/Resources/AssetBundles/graphics/hd_3", kHd);
  Start(1920, table);
  // An empty voice list still counts as an arrival, so what loads next can only be graphics.
  Arrive("");
  ASSERT_TRUE(Until([&] { return bundles->LoadSpriteAtlas("Menu.x2") != nullptr; }));
  EXPECT_EQ(bundles->LoadSpriteAtlas("Menu.x2")->GetSpriteIdByName("Play"), 0);
  // Comparing the whole list also proves that neither the older versions nor a voice bundle were
  // requested.
  EXPECT_EQ(server.requests(),
            std::vector<std::string>{"/cdn/mirabolt/Android/kids/AppsInfo/com.example.app/Resources/AssetBundles/graphics/hd_3"});
}

TEST_F(AssetBundlesTest, TheSinglePlatformFetchesNoGraphics) {
  const std::string table = R"({"Android": [{"Version": 3, "Name": "hd", "Hash": ")" + Hash('3') + R"(", "Crc": 1}]})";
  // The table does offer a record; the narrower screen is what keeps it from being requested.
  Start(1280, table);
  Arrive("");
  Step(10);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(bundles->LoadSpriteAtlas("Menu.x2"), nullptr);
}

}  // namespace

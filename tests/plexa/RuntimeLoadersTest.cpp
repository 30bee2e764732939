/*
 * Drives the runtime loaders through their three sources, the server, the cache and the built-in
 * copy, and checks what is delivered, which source is traced and what the cache holds afterwards.
 * Kinds() builds a table whose entries hide their data type behind functions, so one test body can
 * run for every kind. A test prepares the server and the cache, Run starts the loader and steps
 * the world until its callback comes. Objects are compared after a pass through PlexaJson, so
 * spacing in the source text does not count. The last test covers the loader for another app's
 * information, which reports failure through a second callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaFixtures.h"
#include "PlexaSdkFixture.h"
#include "engine/Resources.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaJson.h"

namespace {

using plexa::Platform;
using plexa::PlexaJson;

/// What a loader handed to its callback: the object as JSON text, or none.
struct Delivery {
  // Set even when the loader delivers none; waiting for `json` instead would never end in that
  // case.
  bool done = false;
  std::optional<std::string> json;
};

// Makes the callback for one loader. It holds a share of the delivery, so an answer that comes
// after Run has stopped waiting still finds it alive.
template <class T>
std::function<void(std::optional<T>)> Deliver(std::shared_ptr<Delivery> d) {
  return [d](std::optional<T> data) {
    d->done = true;
    if (data) d->json = PlexaJson::Write(*data);
  };
}

// Reads the text as T and writes it back, which gives texts of equal content the same form.
// Unreadable text records a test failure and gives an empty string, so a broken fixture shows up
// here.
template <class T>
std::string Normal(const std::string& text) {
  auto data = PlexaJson::Read<T>(text);
  EXPECT_TRUE(data) << text;
  return data ? PlexaJson::Write(*data) : std::string();
}

/// One remote kind as the tests drive it.
struct Kind {
  // Also the start of the expected trace line, as in "AppInfo from cache".
  std::string name;
  // Relative to the server's "mirabolt" folder.
  std::string url;
  // The file stores the JSON as Base64 text, so raw content has to be encoded before it is written
  // here.
  std::string cachePath;
  std::string good;       // a good answer
  std::string cached;     // a good cache content, different from `good`
  std::string builtIn;    // the shipped copy, normalised
  // Normal<T> with the type already chosen, so a test need not know T.
  std::function<std::string(const std::string&)> normal;
  // Creates a new loader on each call, so one Kind can be run many times.
  std::function<void(std::shared_ptr<Delivery>)> start;
};

class RuntimeLoadersTest : public plexa_test::PlexaSdkFixture {
 protected:
  // The controller is left out because it starts loading at once, which would add requests, cache
  // files and trace lines to those the tests compare exactly.
  void SetUp() override {
    PlexaSdkFixture::SetUp();
    SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
    StartSdk(/*withController=*/false);
  }

  // T is the data type to read and write; Make takes the factory and a callback and returns the
  // loader. The functions stored in the Kind keep T fixed after this call has returned.
  template <class T, class Make>
  Kind MakeKind(std::string name, std::string url, std::string cachePath, std::string builtInPath, std::string good,
                std::string cached, Make make) {
    Kind k;
    k.name = std::move(name);
    k.url = std::move(url);
    k.cachePath = std::move(cachePath);
    k.good = std::move(good);
    k.cached = std::move(cached);
    // Read while the table is built, so a missing built-in copy fails every test that calls
    // Kinds(), even one that never falls back to it.
    k.builtIn = Normal<T>(engine::Resources::LoadText(builtInPath).value_or(""));
    k.normal = [](const std::string& t) { return Normal<T>(t); };
    // Captures the fixture, so a Kind must not outlive it; `factory` and `webLoader` are read when
    // the load starts. The callback may come before StartRoutine returns, as the last test relies
    // on, so the delivery must be ready beforehand.
    k.start = [this, make](std::shared_ptr<Delivery> d) {
      auto loader = make(*factory, Deliver<T>(d));
      webLoader->StartRoutine(loader->Load());
    };
    return k;
  }

  // The paths are spelled out and not taken from LoadPaths, so a wrong path there cannot also slip
  // into the expectation. Positions matter: two tests take entry 2, the monetization data, by
  // index, and entries 0 and 1 serve as wrong answers for the others. Add new kinds at the end.
  std::vector<Kind> Kinds() {
    using plexa_test::Fixture;
    // The loader functions below outlive this call, so they capture these locals by value.
    const Platform A = Platform::Android;
    const std::string C = "kids", B = kBundleId;
    // Has to name the same category and app as C and B, or the served files would not be the ones
    // the loaders ask for.
    const std::string app = "Android/kids/AppsInfo/com.example.app/";
    return {
        MakeKind<plexa::PlatformData>(
            "PlatformData", "Android/PlatformData.json", "PLEXA/PlatformData.dat", "PLEXA/Android/PlatformData",
            Fixture("PlatformData.json"), R"({"CategoriesData": [{"CategoryId": "cached"}]})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreatePlatformDataRuntimeLoader(A, cb); }),
        MakeKind<plexa::AppInfoData>(
            "AppInfo", app + "AppInfo.json", "PLEXA/AppInfo.dat", "PLEXA/Android/AppInfo", Fixture("AppInfo.json"),
            R"({"CommonInfo": {"AppName": "cached"}})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateAppInfoRuntimeLoader(A, cb, C, B); }),
        MakeKind<plexa::MonetizationData>(
            "MonetizationData", app + "MonetizationData.json", "PLEXA/MonetizationData.dat",
            "PLEXA/Android/MonetizationData", Fixture("MonetizationData.json"),
            R"({"Default": {"MonetizationType": "AdsPriority"}})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateMonetizationDataRuntimeLoader(A, cb, C, B); }),
        MakeKind<plexa::MediationData>(
            "MediationData", app + "MediationData.json", "PLEXA/MediationData.dat", "PLEXA/Android/MediationData",
            Fixture("MediationData.json"), R"({"AdTypesData": []})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateMediationDataRuntimeLoader(A, cb, C, B); }),
        MakeKind<plexa::AssetBundlesData>(
            "AssetBundlesData", app + "Resources/AssetBundles/AssetBundlesData.json", "PLEXA/AssetBundlesData.dat",
            "PLEXA/Android/AssetBundlesData", Fixture("AssetBundlesData.json"), R"({"VoicesBundles": []})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateAssetBundlesDataRuntimeLoader(A, cb, C, B); }),
        MakeKind<plexa::BackFillData>(
            "CrosspromoBackFill", "Android/kids/Crosspromo/CrosspromoBackFill.json",
            "PLEXA/Crosspromo/CrosspromoBackFill.dat", "PLEXA/Android/Crosspromo/CrosspromoBackFill",
            Fixture("CrosspromoBackFill.json"), R"({"Default": {"MainApp": "com.cached"}})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateBackFillDataRuntimeLoader(A, cb, C); }),
        MakeKind<plexa::FeaturedData>(
            "CrosspromoFeatured", "Android/kids/Crosspromo/CrosspromoFeatured.json",
            "PLEXA/Crosspromo/CrosspromoFeatured.dat", "PLEXA/Android/Crosspromo/CrosspromoFeatured",
            Fixture("CrosspromoFeatured.json"), R"({"Default": {"BundleId": "com.cached"}})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateFeaturedDataRuntimeLoader(A, cb, C); }),
        MakeKind<plexa::IconData>(
            "CrosspromoIcon", "Android/kids/Crosspromo/CrosspromoIcon.json", "PLEXA/Crosspromo/CrosspromoIcon.dat",
            "PLEXA/Android/Crosspromo/CrosspromoIcon", Fixture("CrosspromoIcon.json"),
            R"({"Default": {"BundleId": "com.cached"}})",
            [=](plexa::PlexaLoadersFactory& f, auto cb) { return f.CreateIconDataRuntimeLoader(A, cb, C); }),
    };
  }

  /// Answers the file the same way on the three servers of an "en" chain.
  enum class Answer { Good, NotFound, ServerError, Truncated, Dropped, Malformed, WrongKind, Empty, Null, Slow };
  // All three servers need the same answer, because a good one anywhere in the chain would end it
  // with a success. `other` is used for WrongKind alone.
  void ServeEverywhere(const Kind& k, Answer a, const std::string& other) {
    for (const char* server_ : {"cdn", "plexa", "usa"}) {
      const std::string path = std::string("/") + server_ + "/mirabolt/" + k.url;
      switch (a) {
        case Answer::Good: server.Serve(path, k.good, 200, "application/json"); break;
        case Answer::NotFound: server.Serve(path, "<html>not here</html>", 404, "text/html"); break;
        case Answer::ServerError: server.Serve(path, "oops", 500); break;
        // Hands over half the text together with the full length, so the body ends before the
        // length it promises.
        case Answer::Truncated: server.Truncate(path, k.good.substr(0, k.good.size() / 2), k.good.size()); break;
        case Answer::Dropped: server.Drop(path); break;
        // The transfer itself succeeds with status 200; losing the last three characters breaks
        // only the JSON, so parsing has to catch it.
        case Answer::Malformed: server.Serve(path, k.good.substr(0, k.good.size() - 3), 200); break;
        case Answer::WrongKind: server.Serve(path, other, 200); break;
        case Answer::Empty: server.Serve(path, "", 200); break;
        // Valid JSON that holds no object, which must count as a bad answer and not as empty data.
        case Answer::Null: server.Serve(path, "null", 200); break;
        case Answer::Slow:
          server.Serve(path, k.good, 200);
          server.Delay(path, ScaledSeconds(2));
          break;
      }
    }
  }

  // Returns a copy of the delivery. If the wait runs out, `json` is none, which is why callers
  // check it before they read it.
  Delivery Run(const Kind& k) {
    auto d = std::make_shared<Delivery>();
    k.start(d);
    EXPECT_TRUE(Until([&] { return d->done; })) << k.name;
    return *d;
  }

  LoopbackServer server;
};

TEST_F(RuntimeLoadersTest, AGoodAnswerIsHandedOverAndCachedAsIndentedJsonWithEnumNames) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    // Drops the lines of the kind before, so the trace can be compared as a whole list.
    engine::Log::Clear();
    // Only the second server has the file; the first answers 404, so this also shows that a later
    // success in the chain counts as remote.
    server.Serve("/plexa/mirabolt/" + k.url, k.good, 200, "application/json");
    Delivery d = Run(k);
    ASSERT_TRUE(d.json);
    EXPECT_EQ(*d.json, k.normal(k.good));
    EXPECT_EQ(PlexaLines(), std::vector<std::string>{k.name + " from remote"});
    auto cached = CacheText(k.cachePath);
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, k.normal(k.good)) << "indented JSON of the object";
    // A line break, two spaces and a quote appear only in indented output, so compact JSON would
    // fail here.
    EXPECT_NE(cached->find("\n  \""), std::string::npos);
    EXPECT_EQ(cached->find("LastUpdateTime"), std::string::npos);
  }
  // The loop's assertions leave the test when a cache file is missing, so this one exists here.
  auto platform = CacheText("PLEXA/PlatformData.dat");
  EXPECT_NE(platform->find("\"Platform\": \"Android\""), std::string::npos);
}

TEST_F(RuntimeLoadersTest, EveryFailedOrBadAnswerHandsOverTheCacheAndLeavesItByteForByte) {
  const std::vector<Kind> kinds = Kinds();
  for (Answer a : {Answer::NotFound, Answer::ServerError, Answer::Truncated, Answer::Dropped, Answer::Malformed,
                   Answer::WrongKind, Answer::Empty, Answer::Null}) {
    for (size_t i = 0; i < kinds.size(); ++i) {
      const Kind& k = kinds[i];
      // The number is the position in Answer: 1 is NotFound, 5 is Malformed, 8 is Null.
      SCOPED_TRACE(k.name + " answer " + std::to_string(static_cast<int>(a)));
      engine::Log::Clear();
      // The cached text is on one line while the loader writes indented JSON, so even a rewrite
      // with equal content would change these bytes and fail the last check of the loop.
      const std::string raw = core::Base64::Encode(k.cached);
      WriteCacheRaw(k.cachePath, raw);
      // Another kind's file with other top-level keys (the localised kinds share theirs).
      ServeEverywhere(k, a, kinds[i == 0 ? 1 : 0].good);
      Delivery d = Run(k);
      ASSERT_TRUE(d.json);
      EXPECT_EQ(*d.json, k.normal(k.cached));
      EXPECT_EQ(PlexaLines(), std::vector<std::string>{k.name + " from cache"});
      EXPECT_EQ(CacheRaw(k.cachePath), raw);
    }
  }
}

// Each server holds a good answer that comes after 2 seconds against a limit of 0.3, so all three
// attempts time out. Three requests in total mean that no server is asked twice.
TEST_F(RuntimeLoadersTest, ATimedOutChainHandsOverTheCache) {
  const Kind k = Kinds()[2];
  webLoader->requestTimeout = ScaledSeconds(0.3);
  WriteCacheRaw(k.cachePath, core::Base64::Encode(k.cached));
  ServeEverywhere(k, Answer::Slow, "");
  Delivery d = Run(k);
  // Compares the optional itself, so a missing delivery fails the check instead of being
  // dereferenced.
  EXPECT_EQ(d.json, k.normal(k.cached));
  EXPECT_EQ(server.requests().size(), 3u);
}

// Covers each stage at which a cache can fail: text that does not decode, JSON that does not
// parse, a null, an object without content, and an empty file.
TEST_F(RuntimeLoadersTest, AnUnreadableOrEmptyCacheGivesTheBuiltInCopy) {
  for (const Kind& k : Kinds()) {
    for (const std::string& raw : {std::string("***not base64***"), core::Base64::Encode("{\"broken\": "),
                                   core::Base64::Encode("null"), core::Base64::Encode("{}"), std::string()}) {
      SCOPED_TRACE(k.name + " cache \"" + raw + "\"");
      engine::Log::Clear();
      WriteCacheRaw(k.cachePath, raw);
      Delivery d = Run(k);  // nothing is served: 404 everywhere
      ASSERT_TRUE(d.json);
      EXPECT_EQ(*d.json, k.builtIn);
      EXPECT_EQ(PlexaLines(), std::vector<std::string>{k.name + " from builtin"});
      // The fallback must not repair the cache: the built-in copy is delivered but not stored, and
      // the bad bytes stay as they were.
      EXPECT_EQ(CacheRaw(k.cachePath), raw);
    }
  }
}

TEST_F(RuntimeLoadersTest, AnUnknownEnumNameIsAcceptedAndCached) {
  const Kind k = Kinds()[2];
  // "Premium" is no known type. Unlike a file of the wrong kind, a single unknown value does not
  // make the answer bad.
  server.Serve("/cdn/mirabolt/" + k.url, R"({"Default": {"LanguageCode": "en", "MonetizationType": "Premium"}})");
  Delivery d = Run(k);
  ASSERT_TRUE(d.json);
  // Reads the stored file back, so the check covers what a later start would find in the cache and
  // not just the delivered object.
  auto cached = PlexaJson::Read<plexa::MonetizationData>(*CacheText(k.cachePath));
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->Default->MonetizationType, plexa::MonetizationType::Unknown);
  EXPECT_EQ(PlexaLines(), std::vector<std::string>{"MonetizationData from remote"});
}

TEST_F(RuntimeLoadersTest, AnotherAppsInformationHasNoBuiltInCopy) {
  std::vector<std::string> calls;
  // Every load adds to the one `calls` list: two entries on failure, first the identifier and then
  // none, and a single entry on success. The waits below count on this: 2, then 4, then 5.
  auto start = [&](const std::string& category, const std::string& bundleId) {
    auto loader = factory->CreateCrosspromoAppInfoDataRuntimeLoader(
        Platform::Android,
        [&calls](std::optional<plexa::AppInfoData> d) { calls.push_back(d ? "success" : "success none"); }, category,
        bundleId, [&calls](const std::string& id) { calls.push_back("failed " + id); });
    webLoader->StartRoutine(loader->Load());
  };

  // Nothing anywhere: the failed callback, then none, and one warning for the app per run.
  start("kids", "com.example.main");
  ASSERT_TRUE(Until([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"failed com.example.main", "success none"}));
  start("kids", "com.example.main");
  ASSERT_TRUE(Until([&] { return calls.size() == 4; }));
  int warnings = 0;
  // The log is not cleared between the two failed runs, so a count of 1 means that the second one
  // did not warn again.
  for (const auto& l : engine::Log::Lines("log")) warnings += l.text.find("copy of AppInfo com.example.main") != std::string::npos;
  EXPECT_EQ(warnings, 1);

  // A good answer is cached per app and traced with its identifier.
  server.Serve("/cdn/mirabolt/Android/kids/AppsInfo/com.example.main/AppInfo.json", plexa_test::Fixture("AppInfo.json"));
  // Removes earlier lines so that the trace below holds this load alone.
  engine::Log::Clear();
  start("kids", "com.example.main");
  ASSERT_TRUE(Until([&] { return calls.size() == 5; }));
  EXPECT_EQ(calls.back(), "success");
  EXPECT_TRUE(CacheText("PLEXA/Crosspromo/com.example.main/AppInfo.dat"));
  EXPECT_EQ(PlexaLines(), std::vector<std::string>{"AppInfo com.example.main from remote"});

  // Remote text that is not a plain name reaches no server and no file.
  const size_t asked = server.requests().size();
  calls.clear();
  start("kids", "../../x");
  start("../x", "com.example.main");
  // Checked without a step, so these loads finish inside the call. The bad identifier gives
  // failure and none. The bad category still succeeds, because the cache path depends on the
  // identifier alone and the load above has filled that file.
  EXPECT_EQ(calls, (std::vector<std::string>{"failed ../../x", "success none", "success"}));
  // Gives a request started by mistake a few steps to reach the server before the count is
  // compared.
  Step(5);
  EXPECT_EQ(server.requests().size(), asked);
}

}  // namespace

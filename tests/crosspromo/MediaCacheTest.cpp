/*
 * Checks what happens to cached pictures and videos when the server answers with broken or sound
 * data, and what the views then show. Begin starts the game, saves good copies, sets up the server
 * and then makes com.main's information known, which queues its media; AllAsked waits until each
 * medium was requested. The parameterised test runs once for each broken answer and expects the
 * old copies to stay. The other tests cover a sound replacement, a copy spoilt after its check,
 * reuse of a decoded picture, and broken files left by an earlier run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CrosspromoFixture.h"
#include "canvas/Image.h"
#include "engine/Texture2D.h"
#include "media/VideoPlayer.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoInterstitialGroupView.h"
#include "crosspromo/CrosspromoInterstitialImageView.h"
#include "crosspromo/CrosspromoRewardGroupView.h"
#include "crosspromo/ResourcesLoader.h"
#include "support/TestImages.h"

namespace {

using plexa::MediationNetwork;
using testing_support::Jpeg;
using testing_support::Mp4;
using testing_support::Png;

// Bytes are held as strings here because the server, the raw cache reads and the expectations all
// work with std::string.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::string kCdn = "/cdn/mirabolt/Android/kids/AppsInfo/com.main/Resources/";

// A cached file and where the game downloads it from.
struct Medium {
  std::string cachePath;
  std::string url;
  std::string good;  // the copy cached before the answer
};

// Tests pick entries by position: 0 is the banner, 1 the interstitial and 2 the big icon.
// Reordering the list would make them check the wrong view.
const std::vector<Medium>& Images() {
  static const std::vector<Medium> images = {
      {"PLEXA/Crosspromo/com.main/en/Banner.png", kCdn + "Banner/Banner_en.png", Text(Png(64, 32, "old banner"))},
      {"PLEXA/Crosspromo/com.main/en/Interstitial.png", kCdn + "Interstitial/Interstitial_en.png",
       Text(Jpeg(96, 54))},
      {"PLEXA/Crosspromo/com.main/Icon_Big.png", kCdn + "IconBig.png", Text(Png(512, 32, "old big icon"))},
      {"PLEXA/Crosspromo/com.main/Icon_Small.png", kCdn + "IconSmall.png", Text(Png(256, 32, "old small icon"))},
  };
  return images;
}

const Medium& Video() {
  static const Medium video{"PLEXA/Crosspromo/com.main/en/Rewarded.mp4", kCdn + "Rewarded/Rewarded_en.mp4",
                            Text(Mp4("old rewarded video"))};
  return video;
}

// The texture the player would see for these bytes.
engine::Texture2D Decoded(const std::string& bytes) {
  // The 2 by 2 size is only a starting value; LoadImage gives the texture the picture's own size,
  // which Shows then compares.
  engine::Texture2D t(2, 2);
  t.LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  return t;
}

::testing::AssertionResult Shows(const std::shared_ptr<const engine::Sprite>& shown, const std::string& bytes) {
  // Compares decoded size and pixels and not file bytes, as a sprite no longer holds the file. The
  // null check has to come first because everything after it reads the shown texture.
  if (!shown) return ::testing::AssertionFailure() << "nothing shown";
  const engine::Texture2D want = Decoded(bytes);
  if (shown->texture()->width() != want.width() || shown->texture()->height() != want.height() ||
      shown->texture()->pixels() != want.pixels())
    return ::testing::AssertionFailure() << "shows a " << shown->texture()->width() << " x " << shown->texture()->height()
                                         << " picture, not the " << want.width() << " x " << want.height() << " one";
  return ::testing::AssertionSuccess();
}

// The cross-promotion with a server: com.main is known from its cached information and has
// sound copies of all its media in the cache.
class MediaCacheTest : public crosspromo_test::CrosspromoFixture {
 protected:
  // The order matters. The copies must be in the cache and the answers on the server before the
  // information is cached, since that last step sends the requests. Copies already present do not
  // stop the media from being requested again.
  void Begin(const std::function<void()>& serve) {
    SetRoot("http://127.0.0.1:" + std::to_string(server.port()));
    Start();
    for (const Medium& m : Images()) core::FileManager::SaveBytes(m.cachePath, Bytes(m.good));
    core::FileManager::SaveBytes(Video().cachePath, Bytes(Video().good));
    serve();
    // The information comes from its cache file (the server has none); it queues the media.
    Cache("com.main", {});
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_NE(manager->GetAppInfo("com.main"), nullptr);
  }
  static std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
  // Until every medium was asked for and the queue has none in flight.
  void AllAsked() {
    ASSERT_TRUE(Until(
        [&] {
          // An idle queue alone could mean that nothing has started yet, so each address must have
          // been hit at least once as well.
          for (const Medium& m : Images())
            if (server.hits(m.url) == 0) return false;
          return server.hits(Video().url) > 0 && !manager->Resources().Active();
        },
        10));
  }
  std::shared_ptr<const engine::Sprite> BannerShown() {
    // Goes through the controller, as a real show does, and then reads the sprite from the view's
    // image, so the result is what is on display and not what the loader holds.
    controller->Banner().Show(MediationNetwork::CrosspromoBackFill, "com.main");
    return view->BannerGroupView()._bannerImageView.get()->_image.get()->runtimeSprite;
  }
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    // Keeps whatever is logged above Info, so tests that compare the whole list also fail on a
    // message they did not expect.
    for (const auto& l : engine::Log::Lines("log"))
      if (l.level != engine::LogLevel::Info) out.push_back(l.text);
    return out;
  }

  LoopbackServer server;
};

// A hostile or broken server's answer for one kind of medium.
struct BrokenAnswer {
  // Becomes part of the generated test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  bool video;  // for the rewarded video, else for every picture
  std::function<void(LoopbackServer&, const std::string& url)> serve;
  const char* reason;  // the start of the logged reason
};

// GoogleTest calls this to describe the parameter in its output; without it the struct would be
// printed as raw bytes.
void PrintTo(const BrokenAnswer& answer, std::ostream* os) { *os << answer.name; }

// Expected word for word: as the start of the reason when a download is refused, and as the full
// ending when a cached copy is dropped.
const char* const kNotAPicture = "not a whole PNG or JPEG image of at most 4096 pixels a side";

std::string Half(const std::vector<uint8_t>& bytes) { return Text(bytes).substr(0, bytes.size() / 2); }

// The two claiming cases announce sizes far above the limit of 4096, so they must be refused by
// their declared size. 65500 still fits a JPEG's 16-bit size field, which ends at 65535. In the
// last video case 60 bytes are declared: 28 come before the mdat box, which leaves 32 of its 208,
// an 8-byte header and 200 bytes of text.
const BrokenAnswer kBrokenAnswers[] = {
    {"HtmlServedAsPng", false,
     [](LoopbackServer& s, const std::string& url) {
       s.Serve(url, "<html><body>Sign in to the hotel Wi-Fi</body></html>", 200, "image/png");
     },
     kNotAPicture},
    {"TruncatedPng", false, [](LoopbackServer& s, const std::string& url) { s.Serve(url, Half(Png(64, 64))); },
     kNotAPicture},
    {"TruncatedJpeg", false, [](LoopbackServer& s, const std::string& url) { s.Serve(url, Half(Jpeg(64, 64))); },
     kNotAPicture},
    {"PngClaimingAMillionSquared", false,
     [](LoopbackServer& s, const std::string& url) { s.Serve(url, Text(testing_support::PngClaiming(1000000, 1000000))); },
     kNotAPicture},
    {"JpegClaiming65500Squared", false,
     [](LoopbackServer& s, const std::string& url) { s.Serve(url, Text(testing_support::JpegClaiming(65500, 65500))); },
     kNotAPicture},
    {"PngLongerThanDeclared", false,
     [](LoopbackServer& s, const std::string& url) {
       const std::vector<uint8_t> png = Png(64, 64, "new");
       s.Overlong(url, Text(png), png.size() / 2);
     },
     kNotAPicture},
    {"EmptyVideo", true, [](LoopbackServer& s, const std::string& url) { s.Serve(url, "", 200, "video/mp4"); }, "empty"},
    {"PictureServedAsVideo", true,
     [](LoopbackServer& s, const std::string& url) { s.Serve(url, Text(Png(16, 16)), 200, "video/mp4"); },
     "not an MP4 video: it does not start with an \"ftyp\" box"},
    {"VideoLongerThanDeclared", true,
     [](LoopbackServer& s, const std::string& url) {
       const std::vector<uint8_t> mp4 = Mp4(std::string(200, 'v'));
       s.Overlong(url, Text(mp4), 60);
     },
     "shorter than it declares: box \"mdat\" declares 208 bytes, 32 are there"},
};

class BrokenMediaTest : public MediaCacheTest, public ::testing::WithParamInterface<BrokenAnswer> {};

TEST_P(BrokenMediaTest, LeavesTheOldCopyWhichTheViewsShow) {
  const BrokenAnswer& answer = GetParam();
  std::vector<Medium> hit;
  Begin([&] {
    // Only one kind of medium gets the broken answer and the other gets a plain 404, so a case
    // tests either all four pictures or the video.
    for (const Medium& m : Images()) answer.video ? server.Serve(m.url, "gone", 404) : answer.serve(server, m.url);
    answer.video ? answer.serve(server, Video().url) : server.Serve(Video().url, "gone", 404);
  });
  if (answer.video)
    hit.push_back(Video());
  else
    hit = Images();
  AllAsked();

  for (const Medium& m : hit) {
    SCOPED_TRACE(m.cachePath);
    EXPECT_EQ(CacheRaw(m.cachePath), m.good) << "byte for byte";
    EXPECT_TRUE(manager->IsResourceLoaded(m.cachePath));
    int lines = 0;
    for (const std::string& w : Warnings())
      if (w.find("PLEXA: medium " + m.cachePath + " not saved: " + answer.reason) == 0) ++lines;
    // A refused medium may be requested again during the wait, so the number of lines is compared
    // with the hits and not with one.
    EXPECT_EQ(lines, server.hits(m.url)) << "one line for each answer";
  }
  // Nothing half-written is left beside the copies.
  for (const auto& e : std::filesystem::recursive_directory_iterator(core::FileManager::CacheFolderPath()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

  // What the player sees is the old copy.
  EXPECT_TRUE(Shows(BannerShown(), Images()[0].good));
  controller->Interstitial().Show(MediationNetwork::CrosspromoBackFill, "com.main");
  EXPECT_TRUE(Shows(view->InterstitialGroupView().interstitialImageView.get()->_image.get()->runtimeSprite, Images()[1].good));
  view->InterstitialGroupView().Hide();
  controller->Rewarded().Show(MediationNetwork::CrosspromoBackFill, "com.main");
  auto* player = view->RewardGroupView().rewardedVideoView.get()->_videoPlayer.get();
  ASSERT_NE(player, nullptr);
  // The player is given a file path and not decoded frames, so the check is that it points at the
  // cached copy.
  EXPECT_EQ(player->url, (core::FileManager::CacheFolderPath() / Video().cachePath).string());
}

// Each table entry becomes a test of its own, for example
// EveryBrokenAnswer/BrokenMediaTest.LeavesTheOldCopyWhichTheViewsShow/EmptyVideo.
INSTANTIATE_TEST_SUITE_P(EveryBrokenAnswer, BrokenMediaTest, ::testing::ValuesIn(kBrokenAnswers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MediaCacheTest, ASoundAnswerReplacesTheCopyAndIsShown) {
  // 128 by 20 differs from the old banner's 64 by 32, so a view still showing the old copy fails
  // on size alone.
  const std::string banner = Text(Png(128, 20, "new banner"));
  const std::string video = Text(Mp4("new rewarded video"));
  Begin([&] {
    // All pictures are set to 404 first and the banner's answer is then replaced, so the order of
    // these calls counts.
    for (const Medium& m : Images()) server.Serve(m.url, "gone", 404);
    server.Serve(Images()[0].url, banner, 200, "image/png");
    server.Serve(Video().url, video, 200, "video/mp4");
  });
  AllAsked();
  EXPECT_EQ(CacheRaw(Images()[0].cachePath), banner);
  EXPECT_EQ(CacheRaw(Video().cachePath), video);
  EXPECT_TRUE(Shows(BannerShown(), banner));
  // The list is empty although three pictures answered 404, so a missing file alone is not logged
  // as a warning. front() is evaluated only when the check fails, that is, when there is a first
  // entry.
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(MediaCacheTest, ACopyThatNoLongerDecodesIsDroppedFetchedAgainAndNeverShown) {
  const std::string fresh = Text(Png(100, 25, "fetched again"));
  Begin([&] {
    for (const Medium& m : Images()) server.Serve(m.url, m.good);
    server.Serve(Video().url, Video().good);
  });
  AllAsked();
  const Medium& banner = Images()[0];
  ASSERT_TRUE(Shows(BannerShown(), banner.good));
  view->BannerGroupView().Hide();

  // Spoilt on the device after it was checked, size and time unchanged: only the show finds it.
  const std::filesystem::path file = core::FileManager::CacheFolderPath() / banner.cachePath;
  // Writing the file changes its time, so the old one is noted here and put back afterwards. Ten
  // bytes are overwritten in place, which keeps the size.
  const auto time = std::filesystem::last_write_time(file);
  std::string spoilt = banner.good;
  for (size_t i = 60; i < 70; ++i) spoilt[i] = '\xff';
  WriteCacheRaw(banner.cachePath, spoilt);
  std::filesystem::last_write_time(file, time);
  // Served before the show, because the show drops the spoilt copy and thereby causes the new
  // request.
  server.Serve(banner.url, fresh);
  std::shared_ptr<const engine::Sprite> shown = BannerShown();
  ASSERT_NE(shown, nullptr);
  // The widths tell the three pictures apart: 64 for the old copy, 100 for the fetched one and 728
  // for the built-in one.
  EXPECT_EQ(shown->texture()->width(), 728) << "the built-in copy stands in";
  EXPECT_FALSE(core::FileManager::IsFileExists(banner.cachePath)) << "dropped";
  EXPECT_EQ(Warnings(), std::vector<std::string>{"PLEXA: cached medium " + banner.cachePath + " dropped: " + kNotAPicture});

  // The first hit came from Begin, so the second is the new request for the dropped banner.
  ASSERT_TRUE(Until([&] { return server.hits(banner.url) == 2 && !manager->Resources().Active(); }, 10));
  EXPECT_EQ(CacheRaw(banner.cachePath), fresh);
  EXPECT_TRUE(Shows(BannerShown(), fresh));
}

TEST_F(MediaCacheTest, ShowingTheSameCopyAgainShowsThePictureAlreadyDecoded) {
  Begin([&] {
    for (const Medium& m : Images()) server.Serve(m.url, m.good);
    server.Serve(Video().url, Video().good);
  });
  AllAsked();
  const std::shared_ptr<const engine::Sprite> first = BannerShown();
  ASSERT_TRUE(Shows(first, Images()[0].good));
  view->BannerGroupView().Hide();
  // Compares the pointers, so an equal picture decoded a second time would fail. Holding first
  // keeps its sprite alive, so a new one cannot turn up at the same address.
  EXPECT_EQ(BannerShown(), first);
}

// Copies from an earlier run, or changed behind the game's back, are checked when first asked for.
TEST_F(MediaCacheTest, ABrokenCopyFromAnEarlierRunDoesNotCountAsLoaded) {
  Start();
  Cache("com.main", {});
  // The text has "ftyp" at the very start, where an MP4 box keeps its length; the type belongs in
  // bytes 4 to 7.
  WriteCacheRaw(Video().cachePath, "ftyp? no: a text where a video should be");
  WriteCacheRaw(Images()[2].cachePath, Half(Png(512, 32)));
  EXPECT_FALSE(manager->IsResourceLoaded(Video().cachePath));
  EXPECT_FALSE(manager->IsResourceLoaded(Images()[2].cachePath));
  // Asking about a broken copy also deletes it, so the question has a side effect on the cache.
  EXPECT_FALSE(core::FileManager::IsFileExists(Video().cachePath));
  WriteCacheRaw(Video().cachePath, Video().good);
  EXPECT_TRUE(manager->IsResourceLoaded(Video().cachePath));
  // The earlier yes must not be remembered for a changed file. With 28 bytes ahead of the mdat
  // box, 40 bytes leave only 12 of its 26.
  WriteCacheRaw(Video().cachePath, Video().good.substr(0, 40));
  EXPECT_FALSE(manager->IsResourceLoaded(Video().cachePath));
}

}  // namespace

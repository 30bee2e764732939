// The AdMob stand-in: loads answer by the kit's draws, full-screen ads play on the kit's
// ad screen, and every callback comes by the kit's mode.
#include <atomic>
#include <string>

#include "sdk/admob/BannerView.h"
#include "sdk/admob/InterstitialAd.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/admob/RewardedAd.h"

namespace sdk::admob {
namespace {

// Atomic because it is read and written without a lock.
std::atomic<bool> g_initialized{false};

// Answers one load by the kit's draw; the failure carries the network's error text.
template <class Fill, class Fail>
void AnswerLoad(const std::string& unit, Fill fill, Fail fail) {
  MobileAds::Kit().AnswerLoad(unit, std::move(fill), [fail = std::move(fail)](const std::string& text) { fail(AdError{text}); });
}

// A full-screen ad's load: marks it loaded and tells its listeners, unless it was destroyed.
template <class Ad>
void LoadFullScreen(const std::shared_ptr<Ad>& self, const std::string& unit, std::mutex& mutex, bool& loaded,
                    const bool& destroyed) {
  // The lambdas hold references to the ad's own mutex and flags, as passed by the LoadAd methods.
  // Capturing self by value keeps the ad, and so those members, alive until the answer arrives,
  // even if the caller has let go of it.
  AnswerLoad(
      unit,
      [self, &mutex, &loaded, &destroyed] {
        {
          std::lock_guard lock(mutex);
          // Tested when the answer comes, not when the load starts, so an ad destroyed while
          // loading stays unloaded and its listeners hear nothing.
          if (destroyed) return;
          loaded = true;
        }
        // Raised after the lock is released, because a handler is likely to call IsLoaded or Show,
        // and both lock this same non-recursive mutex.
        self->OnAdLoaded.Raise();
      },
      [self, &mutex, &destroyed](const AdError& error) {
        {
          std::lock_guard lock(mutex);
          if (destroyed) return;
        }
        // A failure leaves the loaded flag as it was, so an ad filled by an earlier load stays
        // loaded.
        self->OnAdFailedToLoad.Raise(error);
      });
}

}  // namespace

// ---------------------------------------------------------------- MobileAds

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
  Kit().Record(std::string("MobileAds.SetiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

void MobileAds::Initialize(std::function<void(InitializationStatus)> done) {
  Kit().Record("MobileAds.Initialize");
  // Set before the callback is queued, so Initialized is already true when the callback runs.
  g_initialized = true;
  if (done) Kit().Deliver([done = std::move(done)] { done(InitializationStatus{}); });
}

bool MobileAds::Initialized() { return g_initialized; }

AdNetworkKit& MobileAds::Kit() {
  // Built on first use and shared by banners, interstitials and rewarded ads, so their calls are
  // recorded in one place and one Reset covers them.
  static AdNetworkKit kit("AdMob");
  return kit;
}

void MobileAds::Reset() {
  Kit().Reset();
  g_initialized = false;
}

// ---------------------------------------------------------------- BannerView

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  // Ads are handed out in a shared_ptr because their methods call shared_from_this, which throws
  // std::bad_weak_ptr on an object no shared_ptr owns.
  return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("BannerView.LoadAd " + adUnitId_);
  auto self = shared_from_this();
  AnswerLoad(
      adUnitId_,
      [self] {
        {
          std::lock_guard lock(self->mutex_);
          // The same test as for full-screen ads: a banner destroyed while loading must not become
          // visible again.
          if (self->destroyed_) return;
          self->loaded_ = true;
          self->visible_ = true;  // a loaded banner shows itself
        }
        self->OnAdLoaded.Raise();
      },
      [self](const AdError& error) {
        {
          std::lock_guard lock(self->mutex_);
          if (self->destroyed_) return;
        }
        self->OnAdFailedToLoad.Raise(error);
      });
}

void BannerView::Show() {
  MobileAds::Kit().Record("BannerView.Show " + adUnitId_);
  std::lock_guard lock(mutex_);
  // Before a load has succeeded, or after Destroy, the call is recorded and changes nothing else.
  if (!destroyed_ && loaded_) visible_ = true;
}

void BannerView::Hide() {
  MobileAds::Kit().Record("BannerView.Hide " + adUnitId_);
  std::lock_guard lock(mutex_);
  visible_ = false;
}

void BannerView::Destroy() {
  MobileAds::Kit().Record("BannerView.Destroy " + adUnitId_);
  std::lock_guard lock(mutex_);
  // Nothing here clears this flag, so a destroyed banner cannot be shown again. The loaded flag is
  // left alone and may still read true.
  destroyed_ = true;
  visible_ = false;
}

bool BannerView::loaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}
bool BannerView::visible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}
bool BannerView::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void BannerView::UserTap() {
  // Only a banner on screen can be tapped. The lock is taken and released inside visible(), so
  // none is held when the event is delivered.
  if (!visible()) return;
  auto self = shared_from_this();
  MobileAds::Kit().Deliver([self] {
    // Tested again because the banner may be destroyed between the tap and the delivery.
    if (!self->destroyed()) self->OnAdOpening.Raise();
  });
}

void BannerView::CloseOverlay() {
  auto self = shared_from_this();
  MobileAds::Kit().Deliver([self] {
    if (!self->destroyed()) self->OnAdClosed.Raise();
  });
}

// ---------------------------------------------------------------- InterstitialAd

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("InterstitialAd.LoadAd " + adUnitId_);
  LoadFullScreen(shared_from_this(), adUnitId_, mutex_, loaded_, destroyed_);
}

bool InterstitialAd::IsLoaded() const {
  std::lock_guard lock(mutex_);
  // shown_ is not cleared anywhere here, so an object plays once: after Show this stays false even
  // if another load succeeds, and the next ad needs a new object.
  return loaded_ && !shown_ && !destroyed_;
}

void InterstitialAd::Show() {
  MobileAds::Kit().Record("InterstitialAd.Show " + adUnitId_);
  {
    std::lock_guard lock(mutex_);
    // Test and mark happen under one lock, so two threads calling Show start one ad. An ad that is
    // not ready returns without raising an event, unlike RewardedAd::Show.
    if (!loaded_ || shown_ || destroyed_) return;
    shown_ = true;
  }
  auto self = shared_from_this();
  AdNetworkKit& kit = MobileAds::Kit();
  // A destroyed object has no handlers left to hear its close.
  kit.PlayFullScreen(adUnitId_, nullptr, [self] { self->OnAdClosed.Raise(); });
  kit.Deliver([self] { self->OnAdOpening.Raise(); });
}

void InterstitialAd::Destroy() {
  MobileAds::Kit().Record("InterstitialAd.Destroy " + adUnitId_);
  std::lock_guard lock(mutex_);
  // From here on IsLoaded is false, Show starts nothing and a pending load answer is dropped.
  destroyed_ = true;
}

bool InterstitialAd::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

// ---------------------------------------------------------------- RewardedAd

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("RewardedAd.LoadAd " + adUnitId_);
  LoadFullScreen(shared_from_this(), adUnitId_, mutex_, loaded_, destroyed_);
}

bool RewardedAd::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_ && !shown_ && !destroyed_;
}

void RewardedAd::Show() {
  MobileAds::Kit().Record("RewardedAd.Show " + adUnitId_);
  // Taken before the readiness test because the failure answer needs it too.
  auto self = shared_from_this();
  AdNetworkKit& kit = MobileAds::Kit();
  {
    std::lock_guard lock(mutex_);
    if (!loaded_ || shown_ || destroyed_) {
      kit.Deliver([self] { self->OnAdFailedToShow.Raise(AdError{"Ad is not ready"}); });
      return;
    }
    shown_ = true;
  }
  // Reward and close are separate callbacks, the reward with an amount of 1. The interstitial
  // passes nullptr in the reward's place.
  kit.PlayFullScreen(
      adUnitId_, [self] { self->OnUserEarnedReward.Raise(Reward{RewardType, 1}); },
      [self] { self->OnAdClosed.Raise(); });
  kit.Deliver([self] { self->OnAdOpening.Raise(); });
}

void RewardedAd::Destroy() {
  MobileAds::Kit().Record("RewardedAd.Destroy " + adUnitId_);
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

}  // namespace sdk::admob

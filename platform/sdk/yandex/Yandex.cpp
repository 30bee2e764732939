// The Yandex stand-in: loads answer by the kit's draws, full-screen ads play on the kit's
// ad screen, and every callback comes by the kit's mode.
#include <atomic>
#include <functional>
#include <string>

#include "sdk/yandex/Banner.h"
#include "sdk/yandex/Interstitial.h"
#include "sdk/yandex/MobileAds.h"
#include "sdk/yandex/RewardedAd.h"

namespace sdk::yandex {
namespace {

// One text covers a show before the load is answered, a second show and a show after Destroy,
// since BeginShow refuses them alike.
constexpr const char* NotLoaded = "Ad is not loaded";
// False stands both for a refusal and for no choice yet; g_consentSet tells the two apart.
std::atomic<bool> g_consent{false};
std::atomic<bool> g_consentSet{false};

// Answers one load of an ad object by the kit's draw; nothing once the object is destroyed.
template <class Ad>
void AnswerLoad(const std::shared_ptr<Ad>& self, const std::string& unit, std::function<void()> fill,
                std::function<void(const AdFailureEventArgs&)> fail) {
  // Both callbacks hold the object by shared_ptr, so it outlives the caller's own reference while
  // the answer is pending. Destroyed is tested when the answer arrives, not when the load is asked
  // for, so a Destroy in between silences it.
  MobileAds::Kit().AnswerLoad(
      unit,
      [self, fill = std::move(fill)] {
        // destroyed() has released the mutex by the time fill runs, so fill can lock it to set its
        // flags.
        if (!self->destroyed()) fill();
      },
      [self, fail = std::move(fail)](const std::string& error) {
        if (!self->destroyed()) fail(AdFailureEventArgs{error});
      });
}

}  // namespace

// ---------------------------------------------------------------- MobileAds

void MobileAds::SetUserConsent(bool consent) {
  Kit().Record(std::string("MobileAds.SetUserConsent ") + (consent ? "true" : "false"));
  // The value goes in before the flag, so a thread that finds the flag set after the first choice
  // does not read the earlier default.
  g_consent = consent;
  g_consentSet = true;
}

bool MobileAds::UserConsent() { return g_consent; }
bool MobileAds::UserConsentSet() { return g_consentSet; }

// Built on the first call and shared by all the ads here; a function-local static is initialised
// once even when threads race to it.
AdNetworkKit& MobileAds::Kit() {
  static AdNetworkKit kit("Yandex");
  return kit;
}

// Ad objects are not touched: each keeps its own loaded, shown and destroyed flags.
void MobileAds::Reset() {
  Kit().Reset();
  g_consent = false;
  g_consentSet = false;
}

// ---------------------------------------------------------------- Banner

std::shared_ptr<Banner> Banner::Create(std::string blockId, AdSize size, AdPosition position) {
  // LoadAd, UserTap and CloseOverlay call shared_from_this, which needs a shared_ptr to own the
  // banner already.
  return std::shared_ptr<Banner>(new Banner(std::move(blockId), size, position));
}

Banner::Banner(std::string blockId, AdSize size, AdPosition position)
    : blockId_(std::move(blockId)), size_(size), position_(position) {}

void Banner::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("Banner.LoadAd " + blockId_);
  auto self = shared_from_this();
  AnswerLoad(
      self, blockId_,
      [self] {
        {
          // The lock covers the flags alone and ends before the event is raised, so a handler may
          // call Show, Hide or Destroy, which lock the same mutex.
          std::lock_guard lock(self->mutex_);
          self->loaded_ = true;
          // This also overrides a Hide made while the load was pending.
          self->visible_ = true;  // a loaded banner shows itself
        }
        self->OnAdLoaded.Raise();
      },
      [self](const AdFailureEventArgs& args) { self->OnAdFailedToLoad.Raise(args); });
}

// The call is logged even when it changes nothing. Before the fill it has no effect and is not
// remembered.
void Banner::Show() {
  MobileAds::Kit().Record("Banner.Show " + blockId_);
  std::lock_guard lock(mutex_);
  if (!destroyed_ && loaded_) visible_ = true;
}

void Banner::Hide() {
  MobileAds::Kit().Record("Banner.Hide " + blockId_);
  std::lock_guard lock(mutex_);
  visible_ = false;
}

// loaded_ stays as it was, which is why Show tests destroyed_ as well.
void Banner::Destroy() {
  MobileAds::Kit().Record("Banner.Destroy " + blockId_);
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  visible_ = false;
}

bool Banner::visible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}
bool Banner::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

// A tap on a hidden banner is dropped. Destroyed is tested again at delivery, because Destroy may
// come between the tap and the callback.
void Banner::UserTap() {
  if (!visible()) return;
  auto self = shared_from_this();
  MobileAds::Kit().Deliver([self] {
    if (!self->destroyed()) self->OnAdOpened.Raise();
  });
}

// Visibility is not asked for, unlike in UserTap, so a banner hidden while its overlay was open
// still reports the close.
void Banner::CloseOverlay() {
  auto self = shared_from_this();
  MobileAds::Kit().Deliver([self] {
    if (!self->destroyed()) self->OnAdClosed.Raise();
  });
}

// ---------------------------------------------------------------- FullScreenAd

bool FullScreenAd::IsLoaded() const {
  // Starting a show uses the load up: with loaded_ and shown_ both true the answer is false.
  std::lock_guard lock(mutex_);
  return loaded_ && !shown_ && !destroyed_;
}

bool FullScreenAd::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

// loaded_ is set before the callback runs, so a handler of the loaded event can call Show straight
// away. The yandex:: prefix reaches the free template, which this member's name would otherwise
// hide. A failed load leaves loaded_ alone.
void FullScreenAd::AnswerLoad(std::shared_ptr<FullScreenAd> self, std::function<void()> loaded,
                              std::function<void(const AdFailureEventArgs&)> failed) {
  yandex::AnswerLoad(
      self, blockId_,
      [self, loaded = std::move(loaded)] {
        {
          std::lock_guard lock(self->mutex_);
          self->loaded_ = true;
        }
        loaded();
      },
      std::move(failed));
}

// Claims the ad for one show. Test and set happen under one lock, so of two threads calling Show
// at once only one gets true. On false the failure has already been handed to the kit, and the
// caller just returns.
bool FullScreenAd::BeginShow(std::function<void()> failed) {
  {
    std::lock_guard lock(mutex_);
    if (loaded_ && !shown_ && !destroyed_) {
      shown_ = true;
      return true;
    }
  }
  // The inner scope has released the mutex, so a failure handler can call back into the ad even if
  // it runs at once.
  MobileAds::Kit().Deliver(std::move(failed));
  return false;
}

// From here on IsLoaded is false, BeginShow refuses, and a load answer still to come is dropped.
void FullScreenAd::MarkDestroyed() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

// ---------------------------------------------------------------- Interstitial

std::shared_ptr<Interstitial> Interstitial::Create(std::string blockId) {
  return std::shared_ptr<Interstitial>(new Interstitial(std::move(blockId)));
}

void Interstitial::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("Interstitial.LoadAd " + blockId());
  auto self = shared_from_this();
  AnswerLoad(
      self, [self] { self->OnInterstitialLoaded.Raise(); },
      [self](const AdFailureEventArgs& args) { self->OnInterstitialFailedToLoad.Raise(args); });
}

void Interstitial::Show() {
  MobileAds::Kit().Record("Interstitial.Show " + blockId());
  auto self = shared_from_this();
  if (!BeginShow([self] { self->OnInterstitialFailedToShow.Raise(AdFailureEventArgs{NotLoaded}); })) return;
  // Its dismissal comes whatever became of the zone's object; a destroyed object has no
  // handlers left to hear it.
  MobileAds::Kit().PlayFullScreen(blockId(), nullptr, [self] { self->OnInterstitialDismissed.Raise(); });
  // Reached only after BeginShow has agreed, so one Show reports either shown or failed to show,
  // not both.
  MobileAds::Kit().Deliver([self] { self->OnInterstitialShown.Raise(); });
}

// Only marks the ad; nothing here asks the kit to end a show that is already playing.
void Interstitial::Destroy() {
  MobileAds::Kit().Record("Interstitial.Destroy " + blockId());
  MarkDestroyed();
}

// ---------------------------------------------------------------- RewardedAd

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string blockId) {
  // The constructor is private, out of std::make_shared's reach, hence the plain new.
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(blockId)));
}

void RewardedAd::LoadAd(const AdRequest&) {
  MobileAds::Kit().Record("RewardedAd.LoadAd " + blockId());
  auto self = shared_from_this();
  AnswerLoad(
      self, [self] { self->OnRewardedAdLoaded.Raise(); },
      [self](const AdFailureEventArgs& args) { self->OnRewardedAdFailedToLoad.Raise(args); });
}

void RewardedAd::Show() {
  MobileAds::Kit().Record("RewardedAd.Show " + blockId());
  auto self = shared_from_this();
  if (!BeginShow([self] { self->OnRewardedAdFailedToShow.Raise(AdFailureEventArgs{NotLoaded}); })) return;
  // The middle argument is the reward callback, which an interstitial passes as null.
  MobileAds::Kit().PlayFullScreen(
      blockId(), [self] { self->OnRewarded.Raise(Reward{1, RewardType}); }, [self] { self->OnRewardedAdDismissed.Raise(); });
  MobileAds::Kit().Deliver([self] { self->OnRewardedAdShown.Raise(); });
}

void RewardedAd::Destroy() {
  MobileAds::Kit().Record("RewardedAd.Destroy " + blockId());
  MarkDestroyed();
}

}  // namespace sdk::yandex

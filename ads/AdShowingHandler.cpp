/*
 * Runs one show attempt as a one-shot race between two provider reports. Show subscribes to both
 * before asking for the show, so an early report is not lost. The first report of the watched type
 * wins Finish, which cuts both subscriptions, and only a winning failure goes on to the callback.
 */
#include "ads/AdShowingHandler.h"

#include <utility>

namespace ads {

std::shared_ptr<AdShowingHandler> AdShowingHandler::Create(IAdBehavior& adBehavior, AdType adType, std::string tag,
                                                           FailedShowed adFailedShowed) {
  return std::shared_ptr<AdShowingHandler>(
      new AdShowingHandler(adBehavior, adType, std::move(tag), std::move(adFailedShowed)));
}

AdShowingHandler::AdShowingHandler(IAdBehavior& adBehavior, AdType adType, std::string tag,
                                   FailedShowed adFailedShowed)
    : _adBehavior(&adBehavior), _adType(adType), _tag(std::move(tag)), _adFailedShowed(std::move(adFailedShowed)) {}

void AdShowingHandler::Show() {
  auto self = shared_from_this();
  {
    // A report on another thread makes Finish wait here until both connections are stored, so it
    // cuts both.
    std::lock_guard lock(connectionsMutex_);
    showed_ = _adBehavior->OnShowed([self](const std::string&, AdType adType, const std::string&) {
      if (adType != self->_adType) return;
      // Finish may destroy this closure along with its captured self, so a local copy keeps the
      // object alive.
      auto keep = self;
      keep->Finish();
    });
    failedShowed_ = _adBehavior->OnFailedShowed([self](const std::string&, AdType adType) {
      if (adType != self->_adType) return;
      auto keep = self;
      if (keep->Finish() && keep->_adFailedShowed) keep->_adFailedShowed(*keep->_adBehavior, keep->_adType, keep->_tag);
    });
  }
  // Called outside the lock: a provider that reports from inside Show runs Finish on this thread,
  // and std::mutex is not recursive.
  _adBehavior->Show(_adType, _tag);
}

bool AdShowingHandler::Finish() {
  if (done_.exchange(true)) return false;
  std::lock_guard lock(connectionsMutex_);
  showed_.Disconnect();
  failedShowed_.Disconnect();
  return true;
}

}  // namespace ads

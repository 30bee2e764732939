/*
 * Keeps the list of pause locks and passes its state to the provider after each change.
 * Full-screen cross-promotion reports take and release a lock of their own, and reports from other
 * threads are posted to the main thread first, so the list needs no mutex.
 */
#include "ads/AdvertismentBannerPause.h"

#include <algorithm>

#include "engine/Dispatcher.h"

namespace ads {

AdvertismentBannerPause::AdvertismentBannerPause(IAdBehavior& masterAdBehavior)
    : _masterAdBehavior(&masterAdBehavior), self_(std::make_shared<AdvertismentBannerPause*>(this)) {
  connections_ += _masterAdBehavior->OnShowed(
      [this](const std::string& id, AdType type, const std::string&) { OnProviderReport(id, type, true); });
  connections_ += _masterAdBehavior->OnClosed([this](const std::string& id, AdType type) { OnProviderReport(id, type, false); });
}

void AdvertismentBannerPause::OnProviderReport(const std::string& id, AdType type, bool showed) {
  // Only the argument copies are read before the test passes.
  if (type != AdType::Interstitial && type != AdType::Rewarded) return;
  // The id is matched by substring, so a zone or suffix around the word does not matter.
  if (id.find("Crosspromo") == std::string::npos) return;
  auto act = [showed](AdvertismentBannerPause& self) {
    // The provider's address is the lock object, so the close releases exactly what the show took.
    if (showed) self.Pause(self._masterAdBehavior);
    else self.Resume(self._masterAdBehavior);
  };
  // mainThread_ is the thread that constructed this object, so construction must happen on the
  // main thread.
  if (std::this_thread::get_id() == mainThread_) {
    act(*this);
    return;
  }
  // Posted work may outlive this object; once self_ is gone the lock fails and the work does
  // nothing.
  std::weak_ptr<AdvertismentBannerPause*> alive = self_;
  engine::MainThread::Post([alive, act] {
    if (auto self = alive.lock()) act(**self);
  });
}

void AdvertismentBannerPause::Pause(const void* lockObject) {
  if (std::find(_lockObjects.begin(), _lockObjects.end(), lockObject) != _lockObjects.end()) return;
  _lockObjects.push_back(lockObject);
  Refresh();
}

void AdvertismentBannerPause::Resume(const void* lockObject) {
  auto it = std::find(_lockObjects.begin(), _lockObjects.end(), lockObject);
  if (it == _lockObjects.end()) return;
  _lockObjects.erase(it);
  Refresh();
}

// With two locks held, releasing one still sends true; only the last release sends false.
void AdvertismentBannerPause::Refresh() { _masterAdBehavior->SetBannerPause(!_lockObjects.empty()); }

}  // namespace ads

#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Event.h"

namespace ads::mediation::admob {

/// One network ad object with the zone's handlers on it. Handlers hold it weakly and act on
/// their own object, so a late callback of an old object never touches a newer one.
template <class Ad>
struct HeldAd {
  explicit HeldAd(std::shared_ptr<Ad> a) : ad(std::move(a)) {}
  const std::shared_ptr<Ad> ad;
  std::atomic<bool> showing{false};

  void Add(engine::Connection c) {
    std::lock_guard lock(mutex_);
    connections_.Add(std::move(c));
  }
  /// Removes the zone's handlers (from any thread, also from inside one of them).
  void Cut() {
    engine::Connections gone;
    {
      std::lock_guard lock(mutex_);
      gone = std::move(connections_);
      connections_ = engine::Connections();
    }
  }

 private:
  std::mutex mutex_;
  engine::Connections connections_;
};

/// The zone's objects whose handlers are still on: the zone keeps them alive (their
/// handlers hold them weakly) and cuts whatever is left when it goes.
template <class Ad>
class LiveAds {
 public:
  LiveAds() = default;
  LiveAds(const LiveAds&) = delete;
  LiveAds& operator=(const LiveAds&) = delete;
  ~LiveAds() {
    for (auto& held : Take()) held->Cut();
  }
  void Keep(std::shared_ptr<HeldAd<Ad>> held) {
    std::lock_guard lock(mutex_);
    list_.push_back(std::move(held));
  }
  /// Cuts its handlers and lets it go.
  void Drop(const std::shared_ptr<HeldAd<Ad>>& held) {
    held->Cut();
    std::lock_guard lock(mutex_);
    std::erase(list_, held);
  }

 private:
  std::vector<std::shared_ptr<HeldAd<Ad>>> Take() {
    std::lock_guard lock(mutex_);
    return std::move(list_);
  }
  std::mutex mutex_;
  std::vector<std::shared_ptr<HeldAd<Ad>>> list_;
};

/// Clears the slot only if it still holds this object.
template <class Ad>
bool ClearIfHeld(std::atomic<std::shared_ptr<HeldAd<Ad>>>& slot, const std::shared_ptr<HeldAd<Ad>>& held) {
  auto expected = held;
  return slot.compare_exchange_strong(expected, nullptr);
}

}  // namespace ads::mediation::admob

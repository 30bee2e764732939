#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/admob/HeldAd.h"

namespace ads::mediation::yandex {

/// A full-screen zone's one ad object, and the objects whose handlers are still on. An object
/// on screen keeps its handlers until it ends: its show, reward or close is still owed.
template <class Ad>
class YandexAdSlot {
 public:
  using Held = admob::HeldAd<Ad>;

  std::shared_ptr<Held> Get() const { return slot_.load(); }
  bool Loaded() const {
    auto held = Get();
    return held && held->ad->IsLoaded();
  }
  /// Holds a new object; the one before goes with its handlers unless it is on screen.
  void Replace(std::shared_ptr<Held> held) {
    live_.Keep(held);
    if (auto old = slot_.exchange(std::move(held)); old && !old->showing) Drop(old);
  }
  /// Ends this object: handlers removed, destroyed, and the slot cleared only if it still
  /// holds it, so a late callback of an old object spares a newer one.
  void Dispose(const std::shared_ptr<Held>& held) {
    Drop(held);
    admob::ClearIfHeld(slot_, held);
  }
  /// Ends whatever the slot holds.
  void Dispose() {
    if (auto held = slot_.exchange(nullptr)) Drop(held);
  }
  /// Shows the held object when it is loaded.
  void Show() {
    auto held = Get();
    if (!held || !held->ad->IsLoaded()) return;
    held->showing = true;
    held->ad->Show();
  }

 private:
  void Drop(const std::shared_ptr<Held>& held) {
    live_.Drop(held);
    held->ad->Destroy();
  }

  std::atomic<std::shared_ptr<Held>> slot_;
  admob::LiveAds<Ad> live_;
};

}  // namespace ads::mediation::yandex

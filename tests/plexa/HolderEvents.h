/*
 * Subscribes to the update events of a data holder and logs each one under a short name, in the
 * order raised, so that tests can check order and number. An optional callback lets a test look at
 * the state at the very moment of an event.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "plexa/PlexaDataHolder.h"

namespace plexa_test {

/// Records every update event of a holder by kind ("Platform", "AppInfo", "Monetization"...).
class HolderEvents {
 public:
  /// `onRaise` runs with each kind as it is raised.
  explicit HolderEvents(plexa::PlexaDataHolder& h, std::function<void(const std::string&)> onRaise = {})
      : onRaise_(std::move(onRaise)) {
    Watch("Platform", h.OnPlatformDataUpdated());
    Watch("AppInfo", h.OnAppInfoDataUpdated());
    Watch("Mediation", h.OnMediationDataUpdated());
    Watch("Monetization", h.OnMonetizationDataUpdated());
    Watch("BackFill", h.OnCrosspromoBackFillDataUpdated());
    Watch("Featured", h.OnCrosspromoFeaturedDataUpdated());
    Watch("Icon", h.OnCrosspromoIconDataUpdated());
    Watch("AssetBundles", h.OnAssetBundlesDataUpdated());
  }
  std::vector<std::string> raised;

  int Count(const std::string& kind) const {
    int n = 0;
    // The comparison yields 0 or 1, so adding it counts the matches.
    for (const auto& k : raised) n += k == kind;
    return n;
  }

 private:
  void Watch(std::string kind, engine::Sink<> sink) {
    // The callback keeps a pointer to this object, so a recorder must stay where it was built and
    // not be copied or moved.
    connections_ += sink.Subscribe([this, kind] {
      // Logged before the callback runs, so a callback that counts already sees its own event.
      raised.push_back(kind);
      if (onRaise_) onRaise_(kind);
    });
  }
  std::function<void(const std::string&)> onRaise_;
  // Declared last and so destroyed first, while the members used by the callbacks still exist.
  engine::Connections connections_;
};

}  // namespace plexa_test

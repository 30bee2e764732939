#pragma once
#include <stdexcept>
#include <string>

#include "ads/Consts.h"

namespace ads {

/// Two debug actions of the no-op provider, inert while the dummy switch is off (as it is
/// in this system). Nothing calls them.
struct DummyAdsActions {
  static void BannerClick() { NotImplemented("BannerClick"); }
  static void InterstitialClick() { NotImplemented("InterstitialClick"); }

 private:
  static void NotImplemented(const char* what) {
    if (Consts::IsDummyEnabled) throw std::logic_error(std::string(what) + " is not implemented");
  }
};

}  // namespace ads

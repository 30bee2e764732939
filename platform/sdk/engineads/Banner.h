#pragma once
#include <string>

#include "sdk/engineads/Types.h"

namespace sdk::engineads {

/// The network's one banner for the whole app. A load fills it for a placement; Show of a
/// placement displays that placement's last loaded banner, also after a destroying Hide.
class Banner {
 public:
  static void SetPosition(BannerPosition position);
  static void Load(const std::string& placementId, BannerLoadOptions options);
  static void Show(const std::string& placementId);
  /// Hides it; `destroy` also drops the banner object.
  static void Hide(bool destroy);

  // What a person would see.
  static bool visible();
  static bool destroyed();
  static std::string shownPlacement();
  static BannerPosition position();
};

}  // namespace sdk::engineads

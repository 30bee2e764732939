#pragma once
#include "ads/mediation/IAdsZone.h"

namespace ads::mediation {

class IBannerZone : public virtual IAdsZone {
 public:
  /// Shows the loaded banner where the mediation settings place banners.
  virtual void Show() = 0;
  /// Takes the shown banner away.
  virtual void Hide() = 0;
  /// True hides the shown banner for a while; false shows it again.
  virtual void Pause(bool status) = 0;
};

}  // namespace ads::mediation

#pragma once
#include "services/IParentalControlShowMode.h"

namespace di {
class Container;
}

namespace plexa {

class CrosspromoAdsViewController;

/// Shows a gate in the cross-promotion canvas. That view serves the math gate only: with
/// another gate bound it shows the gate popup instead, so the transition never vanishes.
class PlexaParentalControl : public services::IParentalControlShowMode {
 public:
  void Inject(di::Container& c);
  void Show() override;

 private:
  di::Container* _container = nullptr;
  CrosspromoAdsViewController* _crosspromoAdsViewController = nullptr;
  services::IParentalControlShowMode* _popup = nullptr;
  bool _mathGate = false;
};

}  // namespace plexa

#pragma once
#include <string>

#include "crosspromo/zones/AbstractCrosspromoZone.h"

namespace plexa::crosspromo::zones {

/// A cross-promotion interstitial or rewarded zone. The holders show only a loaded zone, so
/// Show does not test readiness itself; the tag is not used.
template <class TAdapter, class Interface, ads::AdType Type>
class CrosspromoFullScreenZone : public AbstractCrosspromoZone<TAdapter, Interface, Type> {
 public:
  using AbstractCrosspromoZone<TAdapter, Interface, Type>::AbstractCrosspromoZone;

  void Show(const std::string&) override {
    this->Subscribe();
    if (auto* ad = this->AdOrNull()) ad->Show();
  }
};

}  // namespace plexa::crosspromo::zones

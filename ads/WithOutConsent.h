#pragma once
#include "ads/IAskForConsent.h"
#include "di/Lifecycle.h"

namespace ads {

/// The store of a build that never asks: the answer is always known, and it is "no consent".
class WithOutConsent : public IAskForConsent {
 public:
  using Interfaces = di::Interfaces<IAskForConsent>;

  engine::Sink<bool> OnConsentAnswer() override { return engine::Sink<bool>(onConsentAnswer_); }
  bool ConsentExists() const override { return true; }
  bool ConsentResult() const override { return false; }
  void SetConsentResult(bool) override {}
  void ClearValues() override {}

 private:
  engine::Event<bool> onConsentAnswer_;  // never raised
};

}  // namespace ads

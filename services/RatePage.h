#pragma once
#include "engine/Event.h"
#include "services/AbstractRatePopupPage.h"

namespace services {

/// The rating page: good or bad.
class RatePage : public AbstractRatePopupPage {
 public:
  engine::Sink<bool> OnRateResult() { return engine::Sink<bool>(_onRateResult); }
  void RateResult(bool good) { _onRateResult.Raise(good); }

 private:
  engine::Event<bool> _onRateResult;
};

}  // namespace services

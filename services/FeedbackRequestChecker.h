#pragma once
#include "di/Lifecycle.h"
#include "services/IFeedbackRequestChecker.h"

namespace services {

/// The app never prompts for feedback on its own.
class FeedbackRequestChecker : public IFeedbackRequestChecker {
 public:
  using Interfaces = di::Interfaces<IFeedbackRequestChecker>;
  bool CheckFeedbackRequest() override { return false; }
  bool NeedToShow() override { return true; }
};

}  // namespace services

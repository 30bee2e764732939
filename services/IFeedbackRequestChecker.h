#pragma once

namespace services {

/// Whether a feedback prompt is due; bound beside the feedback controller.
class IFeedbackRequestChecker {
 public:
  virtual ~IFeedbackRequestChecker() = default;
  virtual bool CheckFeedbackRequest() = 0;
  virtual bool NeedToShow() = 0;
};

}  // namespace services

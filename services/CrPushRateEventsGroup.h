/*
 * Offers one public call for each kind of prompt; both go through the private Log, so the caller
 * picks the action while the method called fixes the activity half of the text.
 */
#pragma once
#include "services/AbstractEventsGroup.h"

namespace services {

/// Push-permission and rating prompts ("CR_PUSH/RATE": "{activity}-{action}").
class CrPushRateEventsGroup : public AbstractEventsGroup {
 public:
  enum class ActivityType { Push = 0, Rate = 1 };
  enum class ActionType { Open = 0, Agree = 1, Refuse = 2 };

  std::string_view _groupTitle() const override { return "CR_PUSH/RATE"; }
  void LogPushAction(ActionType action) { Log(ActivityType::Push, action); }
  void LogRateAction(ActionType action) { Log(ActivityType::Rate, action); }

 private:
  void Log(ActivityType activity, ActionType action);
};

}  // namespace services

#pragma once
#include <string>

#include "services/AbstractEventsGroup.h"

namespace services {

/// Cross-promotion ads and icons ("CTR_PLEXA": "{type}-{Show|Click}", type as the caller gives it).
class CtrPlexaEventsGroup : public AbstractEventsGroup {
 public:
  enum class Action { Show = 0, Click = 1 };

  std::string_view _groupTitle() const override { return "CTR_PLEXA"; }
  void ShowAd(const std::string& adType) { Log(adType, Action::Show); }
  void ClickAd(const std::string& adType) { Log(adType, Action::Click); }
  void ShowIcon(const std::string& iconType) { Log(iconType, Action::Show); }
  void ClickIcon(const std::string& iconType) { Log(iconType, Action::Click); }

 private:
  void Log(const std::string& type, Action action);
};

}  // namespace services

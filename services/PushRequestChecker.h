/*
 * Answers both push-request questions with a constant no, whatever the stored flag or the push
 * controller holds.
 */
#pragma once
#include <memory>

#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"
#include "services/IPushRequestChecker.h"

namespace di {
class Container;
}

namespace services {

class PushController;

/// Android asks for the permission itself: the popup is never due.
class PushRequestChecker : public IPushRequestChecker {
 public:
  using Interfaces = di::Interfaces<IPushRequestChecker>;
  static constexpr const char* IsPopupShowPrefsName = "PUSH_REQUEST_SHOWED";

  void Inject(di::Container& c);
  // Needs neither Inject nor a stored value, so it can be called at any point.
  bool CheckPushRequest() override { return false; }
  bool NeedToShow() override { return false; }

 private:
  PushController* _pushController = nullptr;
  std::unique_ptr<core::SerializedPrefsBool> _isPopupShow;
};

}  // namespace services

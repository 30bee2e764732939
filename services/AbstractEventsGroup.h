#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "di/Container.h"

namespace services {

class BaseEventsSender;

/// One group of analytics events: each sends a single text keyed by the group's title.
class AbstractEventsGroup {
 public:
  virtual ~AbstractEventsGroup() = default;
  virtual void Inject(di::Container& c);
  virtual std::string_view _groupTitle() const = 0;

 protected:
  /// Sends "MIRABOLT_ANALYTICS" with the one parameter {title: value}.
  void LogEvent(std::string value);
  const std::optional<std::string>& GetScreenId() const;

  BaseEventsSender* _eventsSender = nullptr;
};

}  // namespace services

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/IAnalyticsUserProperties.h"
#include "di/Lifecycle.h"
#include "services/AnalyticsUserPropertyIdText.h"
#include "services/IVersionHolder.h"

namespace services {

/// One parameter value of an event as callers hand it over. Only texts, 64-bit ints and
/// 64-bit floats reach the SDK; the other kinds (and empty values) are dropped.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int64_t, double, int, float, bool>;
/// An event's parameters, in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The one place where analytics leave the app.
class IAnalyticsService : public IVersionHolder, public di::IInitializable {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void LogEvent(std::string_view message) = 0;
  virtual void LogEvent(std::string_view message, const std::vector<std::string>& parameters) = 0;
  virtual void LogEvent(std::string_view message, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(core::AnalyticsUserPropertyId property, std::string_view value) = 0;
};

}  // namespace services

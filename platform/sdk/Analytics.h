#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/Callbacks.h"

namespace sdk {

/// Outcome of the start-up check: the SDK can be used only when it is Available.
enum class AnalyticsStatus { Available, Missing, UpdateRequired, Disabled, Failed };
std::string_view ToString(AnalyticsStatus status);

using ParamValue = std::variant<std::string, std::int64_t, double>;

struct EventParam {
  std::string name;
  ParamValue value;
};

struct SentEvent {
  std::string name;
  std::vector<EventParam> params;
};

struct UserProperty {
  std::string name;
  std::string value;
};

/// The analytics SDK. Every event and property is recorded and sent whatever the check said:
/// holding events back until it passes is the caller's business.
class Analytics {
 public:
  static constexpr std::string_view kProductName = "Metrics";

  /// Checks that the SDK can run and answers with the status by the callback mode (on the
  /// worker after the scripted delay; at once inline; on release when held).
  static void CheckDependencies(std::function<void(AnalyticsStatus)> done);
  static void LogEvent(std::string_view name, std::vector<EventParam> params = {});
  static void SetUserProperty(std::string_view name, std::string_view value);

  // Test side.
  /// The status the next checks give (Available until told otherwise), and how long a worker
  /// check takes.
  static void SetCheckOutcome(AnalyticsStatus status,
                              std::chrono::milliseconds delay = std::chrono::milliseconds::zero());
  static std::vector<SentEvent> Events();
  /// Every property set, in order.
  static std::vector<UserProperty> UserProperties();
  /// The property's latest value.
  static std::optional<std::string> UserPropertyValue(std::string_view name);

  static void SetCallbackMode(CallbackMode mode);
  static size_t ReleaseHeld();
  static void WaitIdle();
  /// "check ...", "event ...", "property ..." lines, in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk

/*
 * Forwards events to the analytics SDK and echoes each forwarded one to the debug service in
 * magenta. Initialize starts a check whose good answer sets a shared flag; until then the event
 * calls return at once, while user properties pass without looking at the flag. Inject has to run
 * before events are logged, because logging uses the debug service it resolves.
 */
#include "services/AnalyticsSdkService.h"

#include <charconv>
#include <type_traits>

#include "core/DebugServiceTagConsts.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "sdk/Analytics.h"

namespace services {
namespace {

constexpr engine::Color kMagenta{1, 0, 1, 1};

template <class F>
std::string ShortestText(F value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// How the debug line writes a value; an empty value is written as nothing.
std::string ValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // bool needs its own branch ahead of the last one, as std::to_string would write true as
        // "1".
        if constexpr (std::is_same_v<V, std::monostate>) return "";
        else if constexpr (std::is_same_v<V, std::string>) return v;
        else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
        else if constexpr (std::is_floating_point_v<V>) return ShortestText(v);
        else return std::to_string(v);
      },
      value);
}

}  // namespace

AnalyticsSdkService::AnalyticsSdkService() : state_(std::make_shared<CheckState>()) {}

void AnalyticsSdkService::Inject(di::Container& c) { _debugService = &c.Resolve<core::IDebugService>(); }

void AnalyticsSdkService::Initialize() {
  sdk::Analytics::CheckDependencies([state = state_](sdk::AnalyticsStatus status) {
    if (status == sdk::AnalyticsStatus::Available) {
      // This release store pairs with the acquire load in IsInitialized: a thread that reads true
      // also sees what the SDK's thread wrote before it.
      state->initialized.store(true, std::memory_order_release);
      return;
    }
    // No retry: analytics events stay off for this run.
    engine::Log::Error("Could not resolve all analytics dependencies: " + std::string(sdk::ToString(status)));
  });
}

std::string AnalyticsSdkService::Name() const { return std::string(sdk::Analytics::kProductName); }

bool AnalyticsSdkService::IsInitialized() const { return state_->initialized.load(std::memory_order_acquire); }

void AnalyticsSdkService::LogEvent(std::string_view message) {
  if (!IsInitialized()) return;
  sdk::Analytics::LogEvent(message);
  _debugService->Log(core::DebugServiceTagConsts::ANALYTICS, message, kMagenta);
}

void AnalyticsSdkService::LogEvent(std::string_view, const std::vector<std::string>&) {}

void AnalyticsSdkService::LogEvent(std::string_view message, const AnalyticsParameters& parameters) {
  if (!IsInitialized()) return;
  // The plain overload sends and echoes the event itself, so returning here keeps it from going
  // out twice.
  if (parameters.empty()) {
    LogEvent(message);
    return;
  }
  std::vector<sdk::EventParam> sent;
  // Grows beside the list of sent parameters: message "buy" with the whole number count = 3
  // becomes "buy_(count=3)".
  std::string line(message);
  for (const auto& [key, value] : parameters) {
    // Only these three kinds are sent; the rest is dropped but still shown in the line.
    if (auto* text = std::get_if<std::string>(&value)) sent.push_back({key, *text});
    else if (auto* whole = std::get_if<std::int64_t>(&value)) sent.push_back({key, *whole});
    else if (auto* real = std::get_if<double>(&value)) sent.push_back({key, *real});
    line += "_(" + key + "=" + ValueText(value) + ")";
  }
  // The SDK gets the bare message with its parameters apart; only the debug service sees the
  // joined line.
  sdk::Analytics::LogEvent(message, std::move(sent));
  _debugService->Log(core::DebugServiceTagConsts::ANALYTICS, line, kMagenta);
}

void AnalyticsSdkService::SetUserProperty(core::AnalyticsUserPropertyId property, std::string_view value) {
  sdk::Analytics::SetUserProperty(ToString(property), value);
}

}  // namespace services

#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Callbacks.h"

namespace sdk {

struct ReviewResult {
  bool ok = false;
  std::string error;  ///< why it failed; empty on success
  int flow = 0;       ///< a granted flow to launch (request step only)
};

/// The store's in-app review: request a flow, then launch it. Both answer by the callback mode.
/// Opening the store's own page is only recorded.
class StoreReview {
 public:
  static void RequestFlow(std::function<void(const ReviewResult&)> done);
  /// Launching a flow that was not granted, or twice, fails.
  static void LaunchFlow(int flow, std::function<void(const ReviewResult&)> done);
  static void OpenStorePage(std::string_view appId);

  // Test side. Both steps succeed until told otherwise.
  static void SetRequestOutcome(bool ok, std::string error = "review unavailable");
  static void SetLaunchOutcome(bool ok, std::string error = "review could not start");
  static std::vector<std::string> StorePagesOpened();

  static void SetCallbackMode(CallbackMode mode);
  static size_t ReleaseHeld();
  static void WaitIdle();
  /// "request ...", "launch ...", "store page ..." lines, in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk

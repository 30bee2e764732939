#pragma once

namespace core {

/// Switches over the engine's own usage analytics. Ours has none, so each call only
/// records what was asked; the start-up uses the last one.
class DataPrivacyOptInFlow {
 public:
  static void InitStepOne();
  static void EnableAnonymizingData();
  static void UserHasOptedIntoDataCollection_LetsResumeAnalyticsInitialization();
  static void UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
  static void UserHasOptedOutOfAllDataCollection();
  static void DisableAnalyticsCompletely();
  /// False once the engine's analytics has been switched off.
  static bool EngineAnalyticsEnabled();
};

}  // namespace core

#pragma once
#include <string>

#include "core/SerializedPrefsInt.h"
#include "plexa/AdType.h"
#include "plexa/BackFillData.h"

namespace plexa {

/// (sic) The back-fill rotation of one ad type: main app and the other apps by turns, the
/// others only up to this app's own entry. Its two counters survive restarts.
class BackFillWaterafall {
 public:
  static constexpr const char* MainAppCounterFormat = "CROSSPROMO_MAIN_{0}";
  static constexpr const char* OtherAppCounterFormat = "CROSSPROMO_OTHER_{0}";

  BackFillWaterafall(std::string bundleId, BackFillLocalizationData localizationData, AdType adType);
  /// The bundle id of the next app to try.
  std::string GetNextApp();

 private:
  std::string _bundleId;
  BackFillLocalizationData _localizationData;
  core::SerializedPrefsInt _mainAppCounter;
  core::SerializedPrefsInt _otherAppCounter;
};

}  // namespace plexa

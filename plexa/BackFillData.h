#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractPlexaData.h"
#include "plexa/LocalizedData.h"

// Records of the back-fill file (P/C/Crosspromo/CrosspromoBackFill.json).
namespace plexa {

struct BackFillLocalizationData {
  std::optional<std::string> LanguageCode;
  /// The app promoted first and most often.
  std::optional<std::string> MainApp;
  /// The other apps, promoted in turn.
  std::optional<std::vector<std::string>> OtherApps;

  bool operator==(const BackFillLocalizationData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("LanguageCode", &BackFillLocalizationData::LanguageCode);
    f("MainApp", &BackFillLocalizationData::MainApp);
    f("OtherApps", &BackFillLocalizationData::OtherApps);
  }
};

struct BackFillData : AbstractPlexaData, LocalizedData<BackFillLocalizationData> {
  bool operator==(const BackFillData&) const = default;
};

}  // namespace plexa

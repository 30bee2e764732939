/*
 * Holds the monetisation type per language, with lookup by language inherited from LocalizedData.
 */
#pragma once
#include <optional>
#include <string>

#include "plexa/AbstractPlexaData.h"
#include "plexa/LocalizedData.h"
#include "plexa/MonetizationType.h"

// Records of the monetisation file (P/C/AppsInfo/B/MonetizationData.json).
namespace plexa {

struct MonetizationSetting {
  // A list entry without a code is never matched; the code of the default entry is not looked at.
  std::optional<std::string> LanguageCode;
  // A matching entry left at Unknown still wins over the default entry.
  plexa::MonetizationType MonetizationType = plexa::MonetizationType::Unknown;

  bool operator==(const MonetizationSetting&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("LanguageCode", &MonetizationSetting::LanguageCode);
    f("MonetizationType", &MonetizationSetting::MonetizationType);
  }
};

struct MonetizationData : AbstractPlexaData, LocalizedData<MonetizationSetting> {
  bool operator==(const MonetizationData&) const = default;
};

}  // namespace plexa

#pragma once
#include <optional>
#include <string>

#include "core/SerializedPrefsString.h"
#include "plexa/AbstractAdTypeSettings.h"
#include "crosspromo/AdsShowingCounterValues.h"

namespace plexa {

/// Show and click counters of one featured-ad or icon slot (source, type, language), kept in
/// the preference store as compact JSON, with the slot's availability rule. Counts belong to
/// one promoted app: a slot that now promotes another app starts again from zero.
class AdsShowingCounters {
 public:
  static constexpr const char* PrefsFormat = "CROSSPROMO_{0}_{1}_{2}_COUNTERS";

  /// `Row` is a settings row with its upper-case type name (`AdvertismentType()`).
  template <class Row>
  AdsShowingCounters(const std::string& bundleId, const std::string& languageCode, const std::string& crosspromoType,
                     const Row& showingSettings)
      : AdsShowingCounters(bundleId, languageCode, crosspromoType, showingSettings, showingSettings.AdvertismentType()) {}
  AdsShowingCounters(const std::string& bundleId, const std::string& languageCode, const std::string& crosspromoType,
                     const AbstractAdTypeSettings& showingSettings, const std::string& advertismentType);

  /// Cooldown passed (minutes since the last show on the wall clock), shows below the limit,
  /// clicks below the limit.
  bool IsAvailable() const;
  /// One show now, stored at once.
  void Show();
  /// One click, stored at once.
  void Click();

  const AdsShowingCounterValues& Values() const { return _counters; }
  const std::string& Key() const { return _countersPrefs.prefsName(); }

  /// The stored text of a record (compact JSON, keys in declaration order).
  static std::string ToJson(const AdsShowingCounterValues& values);
  /// The record in a stored text; none when it does not parse as one.
  static std::optional<AdsShowingCounterValues> FromJson(const std::string& text);

 private:
  void Load(const std::string& bundleId);
  void Save();

  core::SerializedPrefsString _countersPrefs;
  AbstractAdTypeSettings _showingSettings;
  AdsShowingCounterValues _counters{""};
};

}  // namespace plexa

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractAdTypeSettings.h"
#include "plexa/AbstractPlexaData.h"
#include "plexa/CrosspromoIconType.h"
#include "plexa/LocalizedData.h"

// Records of the icon file (P/C/Crosspromo/CrosspromoIcon.json).
namespace plexa {

struct IconTypeSettingsData : AbstractAdTypeSettings {
  CrosspromoIconType IconType = CrosspromoIconType::Unknown;
  /// When not empty, opened on a click instead of the app's store link.
  std::optional<std::string> SpecialLink;

  /// (sic) The upper-case icon type ("SMALL"), naming the show counters; never in JSON.
  std::string AdvertismentType() const;

  bool operator==(const IconTypeSettingsData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("CooldownTimer", &IconTypeSettingsData::CooldownTimer);
    f("LimitShow", &IconTypeSettingsData::LimitShow);
    f("ClickDisable", &IconTypeSettingsData::ClickDisable);
    f("IconType", &IconTypeSettingsData::IconType);
    f("SpecialLink", &IconTypeSettingsData::SpecialLink);
  }
};

struct IconLocalizationData {
  std::optional<std::string> LanguageCode;
  std::optional<std::string> BundleId;
  bool Enabled = false;
  std::optional<std::vector<IconTypeSettingsData>> IconTypeSettings;
  std::optional<std::vector<std::string>> ShowInApps;

  bool operator==(const IconLocalizationData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("LanguageCode", &IconLocalizationData::LanguageCode);
    f("BundleId", &IconLocalizationData::BundleId);
    f("Enabled", &IconLocalizationData::Enabled);
    f("IconTypeSettings", &IconLocalizationData::IconTypeSettings);
    f("ShowInApps", &IconLocalizationData::ShowInApps);
  }
};

struct IconData : AbstractPlexaData, LocalizedData<IconLocalizationData> {
  bool operator==(const IconData&) const = default;
};

}  // namespace plexa

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractAdTypeSettings.h"
#include "plexa/AbstractPlexaData.h"
#include "plexa/AdType.h"
#include "plexa/LocalizedData.h"

// Records of the featured file (P/C/Crosspromo/CrosspromoFeatured.json).
namespace plexa {

struct AdTypeSettingsData : AbstractAdTypeSettings {
  plexa::AdType AdType = plexa::AdType::Unknown;
  /// When not empty, opened on a click instead of the app's store link.
  std::optional<std::string> SpecialLink;

  /// (sic) The upper-case ad type ("BANNER"), naming the show counters; never in JSON.
  std::string AdvertismentType() const;

  bool operator==(const AdTypeSettingsData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("CooldownTimer", &AdTypeSettingsData::CooldownTimer);
    f("LimitShow", &AdTypeSettingsData::LimitShow);
    f("ClickDisable", &AdTypeSettingsData::ClickDisable);
    f("AdType", &AdTypeSettingsData::AdType);
    f("SpecialLink", &AdTypeSettingsData::SpecialLink);
  }
};

struct FeaturedLocalizationData {
  std::optional<std::string> LanguageCode;
  /// An empty one switches the featured ad off.
  std::optional<std::string> BundleId;
  bool Enabled = false;
  std::optional<std::vector<AdTypeSettingsData>> AdTypeSettings;
  /// The apps that may show the featured app; must hold this app's identifier.
  std::optional<std::vector<std::string>> ShowInApps;

  bool operator==(const FeaturedLocalizationData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("LanguageCode", &FeaturedLocalizationData::LanguageCode);
    f("BundleId", &FeaturedLocalizationData::BundleId);
    f("Enabled", &FeaturedLocalizationData::Enabled);
    f("AdTypeSettings", &FeaturedLocalizationData::AdTypeSettings);
    f("ShowInApps", &FeaturedLocalizationData::ShowInApps);
  }
};

struct FeaturedData : AbstractPlexaData, LocalizedData<FeaturedLocalizationData> {
  bool operator==(const FeaturedData&) const = default;
};

}  // namespace plexa

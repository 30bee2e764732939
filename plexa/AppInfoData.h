#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractPlexaData.h"
#include "plexa/CrosspromoAdContentType.h"
#include "plexa/LocalizedData.h"

// Records of an app-information file (P/C/AppsInfo/B/AppInfo.json), for this app and for
// every promoted app.
namespace plexa {

struct CommonInfo {
  std::optional<std::string> AppName;
  /// Also names the app's cache folder.
  std::optional<std::string> BundleId;
  /// Opened when a promotion of the app is tapped and no special link is set.
  std::optional<std::string> StoreUrl;
  /// The default video channel.
  std::optional<std::string> YouTubeUrl;

  bool operator==(const CommonInfo&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("AppName", &CommonInfo::AppName);
    f("BundleId", &CommonInfo::BundleId);
    f("StoreUrl", &CommonInfo::StoreUrl);
    f("YouTubeUrl", &CommonInfo::YouTubeUrl);
  }
};

struct AppLocalization {
  std::optional<std::string> LanguageCode;
  /// (sic) The text beside the app's big icon.
  std::optional<std::string> IconDesciption;
  /// Empty means the `CommonInfo` address.
  std::optional<std::string> YouTubeUrl;
  CrosspromoAdContentType BannerType = CrosspromoAdContentType::Image;

  bool operator==(const AppLocalization&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("LanguageCode", &AppLocalization::LanguageCode);
    f("IconDesciption", &AppLocalization::IconDesciption);
    f("YouTubeUrl", &AppLocalization::YouTubeUrl);
    f("BannerType", &AppLocalization::BannerType);
  }
};

struct AppLocalizationData : LocalizedData<AppLocalization> {
  bool operator==(const AppLocalizationData&) const = default;
};

/// Which ad sources the app may use.
struct MediationModulesStatuses {
  /// False: only the cross-promotion sources of the mediation are used.
  bool ThirdPartyAds = false;
  bool CrosspromoBackFill = false;
  bool CrosspromoFeatured = false;
  bool CrosspromoIcon = false;

  bool operator==(const MediationModulesStatuses&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("ThirdPartyAds", &MediationModulesStatuses::ThirdPartyAds);
    f("CrosspromoBackFill", &MediationModulesStatuses::CrosspromoBackFill);
    f("CrosspromoFeatured", &MediationModulesStatuses::CrosspromoFeatured);
    f("CrosspromoIcon", &MediationModulesStatuses::CrosspromoIcon);
  }
};

struct PlexaAnalyticsModuleStatus {
  std::optional<std::string> ModuleId;
  bool Status = false;

  bool operator==(const PlexaAnalyticsModuleStatus&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("ModuleId", &PlexaAnalyticsModuleStatus::ModuleId);
    f("Status", &PlexaAnalyticsModuleStatus::Status);
  }
};

struct AnalyticsModulesStatuses {
  std::optional<std::vector<PlexaAnalyticsModuleStatus>> Statuses;

  bool operator==(const AnalyticsModulesStatuses&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Statuses", &AnalyticsModulesStatuses::Statuses);
  }
};

struct AppInfoData : AbstractPlexaData {
  std::optional<plexa::CommonInfo> CommonInfo;
  std::optional<plexa::MediationModulesStatuses> MediationModulesStatuses;
  std::optional<plexa::AnalyticsModulesStatuses> AnalyticsModulesStatuses;
  std::optional<plexa::AppLocalizationData> AppLocalizationData;

  bool operator==(const AppInfoData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("CommonInfo", &AppInfoData::CommonInfo);
    f("MediationModulesStatuses", &AppInfoData::MediationModulesStatuses);
    f("AnalyticsModulesStatuses", &AppInfoData::AnalyticsModulesStatuses);
    f("AppLocalizationData", &AppInfoData::AppLocalizationData);
  }
};

}  // namespace plexa

#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "plexa/IconData.h"
#include "crosspromo/IconAd.h"

namespace plexa {

/// The three icon forms, all promoting the app of the icon data's entry for the language.
class IconController {
 public:
  IconController(std::unique_ptr<IconAd> smallIcon, std::unique_ptr<IconAd> bigIcon, std::unique_ptr<IconAd> popupWinIcon);

  /// The entry for the language, else the default; nothing changes without either.
  void Refresh(const IconData& iconData, const std::string& languageCode);
  bool IsAvailable(CrosspromoIconType type) const;
  void Show(CrosspromoIconType type);
  void Click(CrosspromoIconType type);
  std::string GetUrl(const AppInfoData& appInfoData, CrosspromoIconType type) const;
  /// The app every icon promotes now; empty before the first entry.
  std::string CurrentAppBundleId() const;

 private:
  IconAd* Find(CrosspromoIconType type) const;

  std::map<CrosspromoIconType, std::unique_ptr<IconAd>> _iconAds;
  std::optional<IconLocalizationData> _localizationData;
};

}  // namespace plexa

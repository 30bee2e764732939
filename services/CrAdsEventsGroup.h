#pragma once
#include <optional>
#include <string>

#include "ads/AdType.h"
#include "ads/AdvertismentController.h"
#include "engine/Event.h"
#include "services/AbstractEventsGroup.h"

namespace services {

/// Ad offers, shows and clicks ("CR_ADS": "{screen}-{type}-{action}", type and action in lower case).
class CrAdsEventsGroup : public AbstractEventsGroup {
 public:
  enum class Action { show = 0, click = 1 };

  std::string_view _groupTitle() const override { return "CR_ADS"; }
  void Inject(di::Container& c) override;
  /// Starts listening to screen changes and to the facade's shows and clicks.
  CrAdsEventsGroup& Init();
  /// A screen offers the player an ad; logged once per visit of a screen, never for banners.
  void ShowAdElement(ads::AdType adType);

 private:
  void Send(ads::AdType adType, Action action);
  void OnShowed(ads::AdType adType, const std::string& tag);
  void OnClicked(ads::AdType adType);

  ads::AdvertismentController* _advertismentController = nullptr;
  std::optional<std::string> _cachedScreen;  // the screen whose offer was last logged
  engine::Connections connections_;
};

}  // namespace services

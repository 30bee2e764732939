#pragma once
#include <string_view>

#include "core/IContentService.h"
#include "engine/Event.h"
#include "services/AbstractAnalyticsUserProperty.h"

namespace services {

/// Whether the player has everything open, sees ads, or neither; follows the content switch.
class MonetizationStatusProperty : public AbstractAnalyticsUserProperty {
 public:
  static constexpr std::string_view UnlockAllStatus = "unlock_all";
  static constexpr std::string_view AdsStatus = "ads";
  static constexpr std::string_view NoAdsStatus = "no_ads";

  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::MonetizationStatus; }
  void Inject(di::Container& c) override;
  void Init() override;

 private:
  void Refresh();

  core::IContentService* _contentService = nullptr;
  engine::Connections connections_;
};

}  // namespace services

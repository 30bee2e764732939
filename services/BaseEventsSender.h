#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/AbstractEventsSender.h"

namespace services {

class FunnelsEventsGroup;
class CtrPlexaEventsGroup;
class CrPushRateEventsGroup;
class CrAdsEventsGroup;

/// Owns the four event groups that turn user actions into analytics events.
class BaseEventsSender : public AbstractEventsSender {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  BaseEventsSender();
  ~BaseEventsSender() override;

  void Inject(di::Container& c) override;
  /// Makes the groups through the container.
  void Initialize() override;
  void Dispose() override {}

  // The groups exist from Initialize on. (The type names are qualified because the first
  // accessor carries its group's class name.)
  ::services::FunnelsEventsGroup& FunnelsEventsGroup() const { return *funnels_; }
  ::services::CtrPlexaEventsGroup& PlexaEventsGroup() const { return *plexa_; }
  ::services::CrPushRateEventsGroup& PushRateEventsGroup() const { return *pushRate_; }
  ::services::CrAdsEventsGroup& AdsEventsGroup() const { return *ads_; }

  /// The funnel group's current screen; empty before any screen was set.
  const std::optional<std::string>& CurrentScreenId() const;

 private:
  di::Container* _container = nullptr;
  std::unique_ptr<::services::FunnelsEventsGroup> funnels_;
  std::unique_ptr<::services::CtrPlexaEventsGroup> plexa_;
  std::unique_ptr<::services::CrPushRateEventsGroup> pushRate_;
  std::unique_ptr<::services::CrAdsEventsGroup> ads_;
};

}  // namespace services

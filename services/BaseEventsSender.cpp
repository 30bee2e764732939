/*
 * Creates the four analytics event groups through the container and keeps them for its lifetime.
 * Inject must come before Initialize, which uses the stored container, and Initialize before
 * CurrentScreenId, which reads the funnel group.
 */
#include "services/BaseEventsSender.h"

#include "services/CrAdsEventsGroup.h"
#include "services/CrPushRateEventsGroup.h"
#include "services/CtrPlexaEventsGroup.h"
#include "services/FunnelsEventsGroup.h"

namespace services {

// Defined here, where the group types are complete, because unique_ptr needs that to delete them.
BaseEventsSender::BaseEventsSender() = default;
BaseEventsSender::~BaseEventsSender() = default;

void BaseEventsSender::Inject(di::Container& c) {
  AbstractEventsSender::Inject(c);
  _container = &c;
}

void BaseEventsSender::Initialize() {
  funnels_ = _container->Instantiate<::services::FunnelsEventsGroup>();
  plexa_ = _container->Instantiate<CtrPlexaEventsGroup>();
  pushRate_ = _container->Instantiate<CrPushRateEventsGroup>();
  auto adsGroup = _container->Instantiate<CrAdsEventsGroup>();
  adsGroup->Init();
  ads_ = std::move(adsGroup);
}

const std::optional<std::string>& BaseEventsSender::CurrentScreenId() const { return funnels_->CurrentScreenId(); }

}  // namespace services

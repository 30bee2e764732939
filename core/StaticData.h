#pragma once
#include <map>
#include <memory>

#include "delivery/ClientsId.h"
#include "delivery/GnashlingsId.h"
#include "delivery/ZindlesId.h"
#include "factory/TaskData.h"

namespace core {

/// What one scene hands to the next within an order cycle. Scenes are replaced whole, so
/// this lives in static storage; nothing is saved, so a restart starts a fresh cycle.
struct StaticData {
  inline static delivery::ZindlesId ChoosenZindle = delivery::ZindlesId::none;
  inline static delivery::ClientsId ChoosenClient = delivery::ClientsId::none;
  inline static delivery::GnashlingsId GnashlingId = delivery::GnashlingsId::none;
  inline static bool SmallCycleCompleted = false;
  /// The order being made; none until a client is chosen.
  inline static std::shared_ptr<const factory::TaskData> CurrentTaskData;
  /// This cycle's order per client; every client of the cycle is listed from the start.
  inline static std::map<delivery::ClientsId, std::shared_ptr<const factory::TaskData>> TasksOnThisCycle = {
      {delivery::ClientsId::Mamwell, nullptr},
      {delivery::ClientsId::Gnashlings, nullptr},
      {delivery::ClientsId::Padrick, nullptr},
      {delivery::ClientsId::Nessa, nullptr},
      {delivery::ClientsId::Tolly, nullptr},
  };
};

}  // namespace core

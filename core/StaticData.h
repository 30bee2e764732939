#pragma once
#include <map>
#include <memory>

#include "delivery/ClientsId.h"
#include "delivery/GnashlingsId.h"
#include "delivery/ZindlesId.h"
#include "engine/World.h"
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

  /// Back to a fresh run's record: no choice, no orders.
  static void Reset() {
    ChoosenZindle = delivery::ZindlesId::none;
    ChoosenClient = delivery::ClientsId::none;
    GnashlingId = delivery::GnashlingsId::none;
    SmallCycleCompleted = false;
    CurrentTaskData.reset();
    for (auto& [client, task] : TasksOnThisCycle) task.reset();
  }

 private:
  // Each new world is a new run of the app.
  inline static const bool _resetsWithEachRun = engine::World::AddRunReset(&StaticData::Reset);
};

}  // namespace core

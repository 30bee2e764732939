#pragma once
#include <map>
#include <memory>

#include "core/ClientsId.h"
#include "core/GnashlingsId.h"
#include "core/ZindlesId.h"
#include "engine/World.h"
#include "factory/TaskData.h"

namespace factory {

/// What one scene hands to the next within an order cycle. Scenes are replaced whole, so
/// this lives in static storage; nothing is saved, so a restart starts a fresh cycle.
struct StaticData {
  inline static core::ZindlesId ChoosenZindle = core::ZindlesId::none;
  inline static core::ClientsId ChoosenClient = core::ClientsId::none;
  inline static core::GnashlingsId GnashlingId = core::GnashlingsId::none;
  inline static bool SmallCycleCompleted = false;
  /// The order being made; none until a client is chosen.
  inline static std::shared_ptr<const factory::TaskData> CurrentTaskData;
  /// This cycle's order per client; every client of the cycle is listed from the start.
  inline static std::map<core::ClientsId, std::shared_ptr<const factory::TaskData>> TasksOnThisCycle = {
      {core::ClientsId::Mamwell, nullptr},
      {core::ClientsId::Gnashlings, nullptr},
      {core::ClientsId::Padrick, nullptr},
      {core::ClientsId::Nessa, nullptr},
      {core::ClientsId::Tolly, nullptr},
  };

  /// Back to a fresh run's record: no choice, no orders.
  static void Reset() {
    ChoosenZindle = core::ZindlesId::none;
    ChoosenClient = core::ClientsId::none;
    GnashlingId = core::GnashlingsId::none;
    SmallCycleCompleted = false;
    CurrentTaskData.reset();
    for (auto& [client, task] : TasksOnThisCycle) task.reset();
  }

 private:
  // Each new world is a new run of the app.
  inline static const bool _resetsWithEachRun = engine::World::AddRunReset(&StaticData::Reset);
};

}  // namespace factory

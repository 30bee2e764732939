#pragma once
#include <map>
#include <memory>

#include "core/ClientsId.h"
#include "core/GnashlingsId.h"
#include "core/ZindlesId.h"
#include "engine/RunLocal.h"
#include "factory/TaskData.h"

namespace factory {

/// What one scene hands to the next within an order cycle. Scenes are replaced whole, so
/// this is kept by the run, not by a scene; nothing is saved, so a restart starts a fresh cycle.
struct StaticData {
  core::ZindlesId ChoosenZindle = core::ZindlesId::none;
  core::ClientsId ChoosenClient = core::ClientsId::none;
  core::GnashlingsId GnashlingId = core::GnashlingsId::none;
  bool SmallCycleCompleted = false;
  /// The order being made; none until a client is chosen.
  std::shared_ptr<const factory::TaskData> CurrentTaskData;
  /// This cycle's order per client; every client of the cycle is listed from the start.
  std::map<core::ClientsId, std::shared_ptr<const factory::TaskData>> TasksOnThisCycle = {
      {core::ClientsId::Mamwell, nullptr},
      {core::ClientsId::Gnashlings, nullptr},
      {core::ClientsId::Padrick, nullptr},
      {core::ClientsId::Nessa, nullptr},
      {core::ClientsId::Tolly, nullptr},
  };

  /// This run's record: no choice and no orders in a fresh world.
  static StaticData& Current() {
    // Here, not a static member: the record must be a complete type where the value is made.
    static engine::RunLocal<StaticData> run;
    return *run;
  }
};

}  // namespace factory

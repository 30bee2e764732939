#pragma once
#include "factory/BaseStepData.h"
#include "factory/TaskType.h"

namespace factory {

/// A step that carries the kind of order it belongs to.
class LockableStepData : public BaseStepData {
 public:
  LockableStepData(FactoryGamePhase phase, factory::TaskType taskType) : BaseStepData(phase), TaskType(taskType) {}

  const factory::TaskType TaskType;
};

}  // namespace factory

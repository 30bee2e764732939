#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "factory/BaseStepData.h"
#include "factory/FactoryGamePhase.h"
#include "factory/TaskType.h"

namespace factory {

/// An order: its steps in run order, its kind, the map point it belongs to (-1 in the game
/// loop) and the stars it is worth. Built whole and shared; nobody changes it.
class TaskData {
 public:
  using StepList = std::vector<std::shared_ptr<const BaseStepData>>;

  /// Stars per kind of order.
  static const std::map<factory::TaskType, int> RewardValues;

  TaskData(StepList steps, factory::TaskType taskType, int wpId);

  /// 0 for a kind without a reward.
  int StarReward() const { return _starReward; }

  /// The first step of the phase when it is a T; null when it is another record or the
  /// order has no step of that phase.
  template <class T>
  const T* GetStepData(FactoryGamePhase phase) const {
    for (const auto& step : Steps)
      if (step->GamePhase == phase) return dynamic_cast<const T*>(step.get());
    return nullptr;
  }

  /// Debug text: a header with the kind, then each step's text between separator lines.
  std::string ToString() const;

  const StepList Steps;
  const factory::TaskType TaskType;
  const int WpId;

 private:
  int _starReward = 0;
};

}  // namespace factory

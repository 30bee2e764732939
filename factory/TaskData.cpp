/*
 * Builds an order from its finished step list, looks up the stars its kind earns, and renders the
 * steps as debug text.
 */
#include "factory/TaskData.h"

namespace factory {

const std::map<factory::TaskType, int> TaskData::RewardValues = {
    {factory::TaskType::free, 3},
    {factory::TaskType::ads, 5},
    {factory::TaskType::inApp, 10},
};

TaskData::TaskData(StepList steps, factory::TaskType taskType, int wpId)
    : Steps(std::move(steps)), TaskType(taskType), WpId(wpId) {
  // A kind missing from the table keeps the reward at 0; `ads` gives 5.
  if (auto it = RewardValues.find(taskType); it != RewardValues.end()) _starReward = it->second;
}

std::string TaskData::ToString() const {
  std::string text = "+++++ TaskType = " + std::string(EnumName(TaskType)) + " +++++\n";
  for (size_t i = 0; i < Steps.size(); ++i) {
    if (i) text += "\n------------------\n";
    text += Steps[i]->ToString();
  }
  return text;
}

}  // namespace factory

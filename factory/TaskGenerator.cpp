/*
 * Assembles orders as lists of step records in run order: fixed phases get a plain record, the
 * others a typed step built from a catalogue holder and the best form. The game loop's order takes
 * every step, while an order of a given kind first draws which optional phases survive and then
 * builds only those. The dough form is made in both cases, because the glaze step needs its id.
 * Both paths end with the same box phases and hand back a shared, constant order.
 */
#include "factory/TaskGenerator.h"

#include <algorithm>

#include "engine/Random.h"
#include "factory/DecorStepData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FillingStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"

namespace factory {

namespace {
using P = FactoryGamePhase;

std::shared_ptr<const BaseStepData> Plain(P phase) { return std::make_shared<const BaseStepData>(phase); }

// Shared by both builders so that their orders end alike; the list here is the run order of the
// six closing phases.
void AppendBoxPhases(TaskData::StepList& steps) {
  for (P phase : {P::pallet, P::photo, P::boxCase, P::boxPattern, P::boxPatternColor, P::boxRibbon})
    steps.push_back(Plain(phase));
}
}  // namespace

std::shared_ptr<const TaskData> TaskGenerator::GetFreeGameModeTask(const DecorsConfigHolder& decorsConfig,
                                                                   const ColorsConfigHolder& colorsConfig,
                                                                   const FormsConfigHolder& formsConfig,
                                                                   const StrewsConfigHolder& strewsConfig,
                                                                   FactoryFormsId bestForm) const {
  // The draws happen in step order, so one seed gives one order.
  TaskData::StepList steps;
  steps.push_back(Plain(P::doughCooking));
  steps.push_back(std::make_shared<const DoughColorStepData>(P::doughColor, colorsConfig, bestForm));
  // Kept in a variable because the glaze step below reads the form's id.
  auto form = std::make_shared<const DoughFormStepData>(P::doughForm, formsConfig, bestForm);
  steps.push_back(form);
  steps.push_back(std::make_shared<const FillingStepData>(P::filling, colorsConfig, bestForm));
  steps.push_back(Plain(P::baking));
  steps.push_back(std::make_shared<const GlazeStepData>(P::glaze, colorsConfig, form->FormId, bestForm));
  steps.push_back(std::make_shared<const StrewStepData>(P::strew, strewsConfig, bestForm));
  steps.push_back(std::make_shared<const DecorStepData>(P::decor, decorsConfig, bestForm));
  AppendBoxPhases(steps);
  // Kind `ads` makes this order worth 5 stars by the reward table.
  return std::make_shared<const TaskData>(std::move(steps), factory::TaskType::ads, -1);
}

std::shared_ptr<const TaskData> TaskGenerator::GetNewTask(factory::TaskType taskType,
                                                          const ColorsConfigHolder& colorsConfig,
                                                          const DecorsConfigHolder& decorsConfig,
                                                          const FormsConfigHolder& formsConfig,
                                                          const StrewsConfigHolder& strewsConfig, int wpId,
                                                          FactoryFormsId bestForm) const {
  // Drawn once, before the content: asking again for each step would draw a new set every time.
  const std::vector<P> kept = GetDynamicPhases(taskType);
  TaskData::StepList steps;
  steps.push_back(Plain(P::doughCooking));
  if (IsContainsStep(P::doughColor, kept))
    steps.push_back(std::make_shared<const DoughColorStepData>(P::doughColor, colorsConfig, bestForm));
  // Built outside the `kept` checks, so `FormId` is there for the glaze step whichever phases were
  // dropped.
  auto form = std::make_shared<const DoughFormStepData>(P::doughForm, formsConfig, bestForm);
  steps.push_back(form);
  if (IsContainsStep(P::filling, kept))
    steps.push_back(std::make_shared<const FillingStepData>(P::filling, colorsConfig, bestForm));
  steps.push_back(Plain(P::baking));
  if (IsContainsStep(P::glaze, kept))
    steps.push_back(std::make_shared<const GlazeStepData>(P::glaze, colorsConfig, form->FormId, bestForm));
  if (IsContainsStep(P::strew, kept))
    steps.push_back(std::make_shared<const StrewStepData>(P::strew, strewsConfig, bestForm));
  if (IsContainsStep(P::decor, kept))
    steps.push_back(std::make_shared<const DecorStepData>(P::decor, decorsConfig, bestForm));
  AppendBoxPhases(steps);
  return std::make_shared<const TaskData>(std::move(steps), taskType, wpId);
}

std::vector<FactoryGamePhase> TaskGenerator::GetDynamicPhases(factory::TaskType taskType) const {
  std::vector<P> phases = {P::doughColor, P::filling, P::glaze, P::strew, P::decor};
  size_t keep = 0;
  switch (taskType) {
    case factory::TaskType::inApp:
      keep = 5;
      break;
    case factory::TaskType::ads:
      // The upper bound is excluded, so this gives 3.
      keep = static_cast<size_t>(engine::Random::Range(3, 4));
      break;
    case factory::TaskType::free:
      keep = static_cast<size_t>(engine::Random::Range(2, 3));
      break;
  }
  // Erasing at random leaves the survivors in run order. For `free`, five phases shrink to two in
  // three draws, with indexes up to 4, then 3, then 2; the excluded upper bound keeps the index
  // inside the list. For `inApp` nothing is drawn.
  while (phases.size() > keep)
    phases.erase(phases.begin() + engine::Random::Range(0, static_cast<int>(phases.size())));
  return phases;
}

bool TaskGenerator::IsContainsStep(FactoryGamePhase phase, const std::vector<FactoryGamePhase>& phases) {
  return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

}  // namespace factory

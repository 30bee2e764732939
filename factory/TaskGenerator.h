#pragma once
#include <memory>
#include <vector>

#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryFormsId.h"
#include "factory/FactoryGamePhase.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/TaskData.h"
#include "factory/TaskType.h"

namespace factory {

class TaskPreview;

/// Decides what a client asks for. Content is drawn with the app's shared random source
/// from the items the catalogue reports open; a best form (other than `none`) fixes the
/// form and lets the rest come from all items.
class TaskGenerator {
 public:
  /// The game loop's order: all fourteen phases in run order, kind `ads`, no map point.
  std::shared_ptr<const TaskData> GetFreeGameModeTask(const DecorsConfigHolder& decorsConfig,
                                                      const ColorsConfigHolder& colorsConfig,
                                                      const FormsConfigHolder& formsConfig,
                                                      const StrewsConfigHolder& strewsConfig,
                                                      FactoryFormsId bestForm) const;

  /// An order of the kind with only some of the optional steps (the form step always stays).
  std::shared_ptr<const TaskData> GetNewTask(factory::TaskType taskType, const ColorsConfigHolder& colorsConfig,
                                             const DecorsConfigHolder& decorsConfig,
                                             const FormsConfigHolder& formsConfig,
                                             const StrewsConfigHolder& strewsConfig, int wpId,
                                             FactoryFormsId bestForm) const;

  /// The optional phases to keep: all five for `inApp`, three for `ads`, two for `free`.
  std::vector<FactoryGamePhase> GetDynamicPhases(factory::TaskType taskType) const;

  /// A new "taskPreview" object with copies of the plain dough and the order's form, not
  /// yet filled: the caller fills and places it.
  TaskPreview* GetTaskPreview(std::shared_ptr<const TaskData> task) const;

  static bool IsContainsStep(FactoryGamePhase phase, const std::vector<FactoryGamePhase>& phases);
};

}  // namespace factory

#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "factory/FactoryGamePhase.h"

namespace factory {

class TaskPreview;

/// Keeps a built preview in step with the factory's phase changes.
class TaskFactoryView : public core::BaseSceneBehaviour {
 public:
  engine::Ref<TaskPreview> _taskPreview;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChangeGamePhaseHadnler(FactoryGamePhase phase);  // spelled so

  engine::Connection _phaseChange;
};

}  // namespace factory

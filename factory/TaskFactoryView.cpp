/*
 * Forwards each factory phase change to the assigned preview while the component is enabled.
 */
#include "factory/TaskFactoryView.h"

#include "factory/FactoryGameConroller.h"
#include "factory/TaskPreview.h"

namespace factory {

void TaskFactoryView::OnEnable() {
  _phaseChange = FactoryGameConroller::OnChangeGamePhase().Subscribe([this](FactoryGamePhase p) { ChangeGamePhaseHadnler(p); });
}

// The handler captures `this`, so the subscription must end here.
void TaskFactoryView::OnDisable() { _phaseChange.Disconnect(); }

void TaskFactoryView::ChangeGamePhaseHadnler(FactoryGamePhase phase) {
  if (TaskPreview* preview = _taskPreview.get()) preview->FillingToPhase(phase);
}

}  // namespace factory

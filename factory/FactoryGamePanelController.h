#pragma once
#include <vector>

#include "core/SceneController.h"
#include "engine/Object.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelData.h"
#include "factory/FactoryGamePhase.h"

namespace factory {

/// Knows which panel belongs to which phase and shows or hides it when the phase asks.
class FactoryGamePanelController : public core::SceneController<FactoryGamePanelController> {
 public:
  std::vector<FactoryGamePanelData> _panelsData;

  /// Shows the first panel listed for the phase; logs an error and shows nothing without one.
  void Show(FactoryGamePhase gamePhase);
  /// Hides the panel shown last, if any, and forgets it.
  void Hide(bool withPanelDestroy);

  FactoryGamePanel* CurrentPanel() const { return _currentPanel.get(); }

 private:
  engine::Ref<FactoryGamePanel> _currentPanel;
};

}  // namespace factory

#pragma once
#include "engine/Object.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePhase.h"

namespace factory {

/// Which panel belongs to which phase; set in the scene.
struct FactoryGamePanelData {
  FactoryGamePhase _gamePhase = FactoryGamePhase::doughCooking;
  engine::Ref<FactoryGamePanel> _panel;

  FactoryGamePhase GamePhase() const { return _gamePhase; }
  FactoryGamePanel* Panel() const { return _panel.get(); }
};

}  // namespace factory

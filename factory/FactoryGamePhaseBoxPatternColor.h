#pragma once
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBoxBehavior.h"

namespace factory {

/// Tints the box pattern; its add layer keeps its own colours.
class FactoryGamePhaseBoxPatternColor : public FactoryGamePhaseBoxBehavior {
 public:
  /// Ignored while a tint runs and for the colour shown.
  void ChooseColor(int colorId) override;
  int CurrentColorId() const { return _currentColorId; }

 private:
  int _currentColorId = -1;
};

}  // namespace factory

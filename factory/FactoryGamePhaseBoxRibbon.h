#pragma once
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBoxBehavior.h"

namespace factory {

/// Adds a coloured ribbon to the box; the last phase of a run, whose exit destroys the colour panel.
class FactoryGamePhaseBoxRibbon : public FactoryGamePhaseBoxBehavior {
 public:
  static constexpr const char* RibbonSound = "s_ribbon";

  FactoryGamePhaseBoxRibbon() { _destroysPanel = true; }

  /// Ignored while a change shows and for the colour shown.
  void ChooseColor(int colorId) override;
  int CurrentColorId() const { return _currentColorId; }

 private:
  engine::Routine ChangeRoutine(int colorId);

  bool _isShowed = false;
  int _currentColorId = -1;
};

}  // namespace factory

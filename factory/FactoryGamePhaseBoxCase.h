#pragma once
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBoxBehavior.h"

namespace factory {

/// Colours the box case: each new colour lifts the case, recolours it and drops it back.
class FactoryGamePhaseBoxCase : public FactoryGamePhaseBoxBehavior {
 public:
  static constexpr const char* BoxSound = "s_box";
  static constexpr float RaisedY = 12;

  /// Ignored while a change shows and for the colour shown.
  void ChooseColor(int colorId) override;
  int CurrentColorId() const { return _currentColorId; }

 private:
  engine::Routine ChangeRoutine(int colorId);

  bool _isShowed = false;
  int _currentColorId = -1;
};

}  // namespace factory

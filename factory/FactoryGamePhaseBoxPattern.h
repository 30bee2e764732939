#pragma once
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBoxBehavior.h"

namespace factory {

/// Puts a pattern on the box case, taken from the pattern buttons; three patterns add a second layer.
class FactoryGamePhaseBoxPattern : public FactoryGamePhaseBoxBehavior {
 public:
  /// The box sprite names; {0} is the pattern id.
  static constexpr const char* PatternSpriteFormat = "box pattern {0} 05";
  static constexpr const char* PatternAddSpriteFormat = "box pattern {0} addlayer 05";

  /// Ignored while a change shows and for the pattern shown.
  void ChoosePattern(int patternId);
  int CurrentPaternId() const { return _currentPaternId; }
  /// The patterns with an add layer.
  static bool HasAddLayer(int patternId) { return patternId >= 5 && patternId <= 7; }

 private:
  engine::Routine ChangeRoutine(int patternId);

  bool _isShowed = false;
  bool _isPattertAddSpriteShowed = false;
  int _currentPaternId = -1;
};

}  // namespace factory

#pragma once
#include "engine/Event.h"
#include "engine/Object.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGoToNextPhaseButton.h"

namespace factory {

/// The colour panel shared by the filling, glaze and box phases; its buttons call ChooseColor.
class FactoryGamePanelColor : public FactoryGamePanel {
 public:
  /// May be unset.
  engine::Ref<FactoryGoToNextPhaseButton> _nextBtn;

  /// Raised with the chosen colour id; the current phase listens.
  engine::Sink<int> OnChooseColor() { return engine::Sink<int>(_onChooseColor); }

  /// Passes the choice on and keeps the next-step button unpressable for half a second,
  /// while the phase's reaction starts.
  void ChooseColor(int colorId);

 private:
  engine::Event<int> _onChooseColor;
};

}  // namespace factory

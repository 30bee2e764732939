#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace factory {

class DecorStepData;
class FactoryGamePanelDecorFragment;
class FactoryPanelPartDecor;

/// The cake rides to the decor station and the player drags pieces from the decor panel onto
/// it, where they stay, each in front of the earlier ones. At most 16 sit on the cake; a
/// tapped piece comes off. The guide reacts when the pieces start or stop covering the order.
class FactoryGamePhaseDecor : public FactoryGamePhaseBehavior {
 public:
  /// With more pieces than this on the cake, the oldest goes before a new one is added.
  static constexpr int MaxDecorCount = 15;
  static constexpr float DecorDepthStep = -0.05f;

  /// A piece was placed on the cake; the slot is not used.
  void UsedDecor(FactoryPanelPartDecor& panelPart, FactoryGamePanelDecorFragment* decorFragment = nullptr);
  /// Takes a piece off the cake and destroys it.
  void RemoveDecor(FactoryPanelPartDecor& panelPart);
  /// Tells the guide when the coverage of the order changed.
  void CheckCharacterReaction();
  /// Every ordered id is matched by its own placed piece.
  bool CheckDecor() const;

  /// The pieces on the cake, oldest first.
  std::vector<FactoryPanelPartDecor*> Decor() const;

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  std::vector<int> DecorIds() const;

  int _decorCounter = 0;
  std::vector<engine::Ref<FactoryPanelPartDecor>> _decor;
  const DecorStepData* _stepData = nullptr;
  bool _compared = false;
};

}  // namespace factory

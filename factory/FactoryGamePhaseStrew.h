#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace factory {

class StrewStepData;

/// The cake rides to the strew station and the player shakes a jar over it. Each shake
/// replaces the strew on the cake, makes the guide react and is recorded; the strew is
/// optional, so the next-step button shows as soon as the phase is ready.
class FactoryGamePhaseStrew : public FactoryGamePhaseBehavior {
 public:
  /// The point over the cake a jar moves to for its shake.
  engine::Ref<engine::GameObject> _strewBankWp;

  engine::Transform* StrewBankWp() const { return _strewBankWp ? &_strewBankWp->transform() : nullptr; }

  /// One shake of a jar; ignored unless the phase is working.
  void ChooseStrew(int strewId);

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  const StrewStepData* _stepData = nullptr;
};

}  // namespace factory

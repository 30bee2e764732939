#pragma once
#include "core/DataBind.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace factory {

class DoughColorStepData;

/// The second phase: the player pours dye flasks on the dough. Every pour recolours it, makes
/// the guide react and is recorded; the next-step button, shown after the first, ends the phase.
class FactoryGamePhaseDoughColor : public FactoryGamePhaseBehavior {
 public:
  /// Its id is the colour set the dough colour is looked up in.
  core::DataBind _colorSet;
  /// Where a flask pours from.
  engine::Ref<engine::GameObject> _dyeFlaskWp;

  engine::Transform* DyeFlaskWp() const { return _dyeFlaskWp ? &_dyeFlaskWp->transform() : nullptr; }

  /// One pour; ignored unless the phase is working.
  void ChangeColor(int colorId);

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  const DoughColorStepData* _stepData = nullptr;
};

}  // namespace factory

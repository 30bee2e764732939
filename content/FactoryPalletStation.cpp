/*
 * Adds the pallet phase and returns it for the box phases and the controller. The cake root is
 * found by name, so the first phases must be added earlier.
 */
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "content/FactoryPhases.h"
#include "factory/FactoryGamePhasePallete.h"

namespace content {

factory::FactoryGamePhasePallete* AddPalletPhase(factory::FactoryGameConroller& controller) {
  auto* phase =
      MakePhaseObject<factory::FactoryGamePhasePallete>(controller, "PalletPhase", factory::FactoryGamePhase::pallet);
  phase->_cake = engine::GameObject::Find(kFactoryCakeRootName);
  return phase;
}

}  // namespace content

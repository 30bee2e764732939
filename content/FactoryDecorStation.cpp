/*
 * Adds the decor phase to the run; it needs no setup here beyond its phase id.
 */
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "factory/FactoryGamePhaseDecor.h"

namespace content {

void AddDecorPhase(factory::FactoryGameConroller& controller) {
  MakePhaseObject<factory::FactoryGamePhaseDecor>(controller, "DecorPhase", factory::FactoryGamePhase::decor);
}

}  // namespace content

/*
 * Gives the phase text that a derived step's debug text starts with.
 */
#include "factory/BaseStepData.h"

namespace factory {

std::string BaseStepData::ToString() const { return "Phase = " + std::string(EnumName(GamePhase)); }

}  // namespace factory

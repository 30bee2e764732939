/*
 * Offers one box pattern for choice and hands the press to the running game's current phase. The
 * pattern is open unless the catalogue marks it locked, so a missing catalogue leaves it open.
 */
#include "factory/FactoryChooseBoxPatternButton.h"

#include "di/Container.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhaseBoxPattern.h"
#include "factory/PatternsConfigHolder.h"

namespace factory {

void FactoryChooseBoxPatternButton::Inject(di::Container& c) {
  FactoryBaseButton::Inject(c);
  _patternsConfig = c.TryResolve<PatternsConfigHolder>();
}

bool FactoryChooseBoxPatternButton::IsAvailable() const { return !_patternsConfig || !_patternsConfig->locked(_patternId); }

void FactoryChooseBoxPatternButton::Choose() {
  // With no controller, or with a different phase current, the press is dropped silently.
  FactoryGameConroller* controller = FactoryGameConroller::Instance();
  if (auto* phase = controller ? controller->GetCurrentPhaseAs<FactoryGamePhaseBoxPattern>() : nullptr)
    phase->ChoosePattern(static_cast<int>(_patternId));
}

}  // namespace factory

/*
 * Ties a colour button to the catalogue's lock state and hands its colour id to the panel as an
 * int.
 */
#include "factory/FactoryGamePanelColorButton.h"

#include "di/Container.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/FactoryGamePanelColor.h"

namespace factory {

void FactoryGamePanelColorButton::Inject(di::Container& c) {
  FactoryBaseButton::Inject(c);
  _colorsConfig = c.TryResolve<ColorsConfigHolder>();
}

// A null catalogue short-circuits to true, so the lock is not looked up.
bool FactoryGamePanelColorButton::IsAvailable() const { return !_colorsConfig || !_colorsConfig->locked(_colorId); }

void FactoryGamePanelColorButton::Choose() {
  if (FactoryGamePanelColor* panel = _panel.get()) panel->ChooseColor(static_cast<int>(_colorId));
}

}  // namespace factory

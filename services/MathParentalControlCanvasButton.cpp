/*
 * Passes the button's preset answer to the math gate on a click, which does nothing when no such
 * gate is bound.
 */
#include "services/MathParentalControlCanvasButton.h"

#include "di/Container.h"
#include "services/MathParentalControl.h"

namespace services {

void MathParentalControlCanvasButton::Inject(di::Container& c) { _parentalControl = c.TryResolve<MathParentalControl>(); }

void MathParentalControlCanvasButton::Click() {
  if (_parentalControl) _parentalControl->PickNumber(_answer);
}

}  // namespace services

/*
 * Offers one cake form for choice: the catalogue decides whether it is locked, and a press goes to
 * the dough-form phase as the form's integer id.
 */
#include "factory/FactoryChooseFormButton.h"

#include "di/Container.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhaseDoughForm.h"
#include "factory/FormsConfigHolder.h"

namespace factory {

void FactoryChooseFormButton::Inject(di::Container& c) {
  // This override hides the base version, so the base must be called for its own injection to
  // happen.
  FactoryBaseButton::Inject(c);
  _formsConfig = c.TryResolve<FormsConfigHolder>();
}

bool FactoryChooseFormButton::IsAvailable() const { return !_formsConfig || !_formsConfig->locked(_form); }

void FactoryChooseFormButton::Choose() {
  // The panel is on screen only in the dough-form phase.
  if (auto* controller = FactoryGameConroller::Instance())
    if (auto* phase = controller->GetCurrentPhaseAs<FactoryGamePhaseDoughForm>()) phase->ChooseForm(static_cast<int>(_form));
}

}  // namespace factory

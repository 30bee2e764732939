/*
 * Fills a label with the gate's question in Start, then again on a failed result while the
 * component is enabled. A pass leaves the text alone.
 */
#include "services/ParentalControlQuestionLabel.h"

#include "di/Container.h"
#include "kit/Label.h"
#include "services/IParentalControl.h"

namespace services {

void ParentalControlQuestionLabel::Inject(di::Container& c) { _parentalControl = c.TryResolve<IParentalControl>(); }

void ParentalControlQuestionLabel::OnEnable() {
  if (_parentalControl)
    _result = _parentalControl->OnParentalControlResult().Subscribe([this](bool r) {
      if (!r) Write();
    });
}

void ParentalControlQuestionLabel::OnDisable() { _result = {}; }

void ParentalControlQuestionLabel::Start() { Write(); }

// With no gate bound the label is cleared, not left with its template text.
void ParentalControlQuestionLabel::Write() {
  if (auto* label = _label.get()) label->text = _parentalControl ? _parentalControl->Question() : "";
}

}  // namespace services

/*
 * Lets the enable hook call the subclass's Refresh only after Start has refreshed once and set the
 * flag.
 */
#include "core/AbstractAnyVersionElement.h"

#include "di/Container.h"

namespace core {

void AbstractAnyVersionElement::Inject(di::Container& c) { _contentService = &c.Resolve<IContentService>(); }

void AbstractAnyVersionElement::OnEnable() {
  if (_isInitiated) Refresh();
}

void AbstractAnyVersionElement::Start() {
  Refresh();
  _isInitiated = true;
}

}  // namespace core

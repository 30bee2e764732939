#include "services/AbstractLogoWindow.h"

#include "core/IContentService.h"
#include "di/Container.h"

namespace services {

void AbstractLogoWindow::Inject(di::Container& c) { _contentService = c.TryResolve<core::IContentService>(); }

void AbstractLogoWindow::End() {
  Hide();
  _wasShowed = true;
  _onEnd.Raise();
}

bool AbstractLogoWindow::IsPremium() const {
  return _contentService && _contentService->BuildType() == core::BuildType::Premium;
}

}  // namespace services

/*
 * Ends a first-run window and tells its listeners.
 */
#include "services/AbstractLogoWindow.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace services {

void AbstractLogoWindow::Inject(di::Container& c) { _contentService = c.TryResolve<core::IContentService>(); }

void AbstractLogoWindow::End() {
  // Before the next window's show line, which comes from inside OnEnd.
  if (const std::string answer = TraceAnswer(); !answer.empty())
    engine::Log::Trace("ui", "window answer " + gameObject().name + " " + answer);
  Hide();
  // Set before the event is raised, because a listener may check WasShowed from inside it.
  _wasShowed = true;
  _onEnd.Raise();
}

// Without a content service the build counts as not Premium.
bool AbstractLogoWindow::IsPremium() const {
  return _contentService && _contentService->BuildType() == core::BuildType::Premium;
}

}  // namespace services

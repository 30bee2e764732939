/*
 * Defers each layout pass to a routine that waits for the end of the frame, then runs the
 * subclass's Rebuild and raises OnRebuild, so listeners find the new layout in place.
 */
#include "ui/AbstractTextFormater.h"

#include "di/Container.h"
#include "ui/ILocalizationController.h"

namespace ui {

void AbstractTextFormater::Inject(di::Container& c) { _localizationController = c.TryResolve<ILocalizationController>(); }

// Enabling queues no pass by itself; the first one comes from Start.
void AbstractTextFormater::OnEnable() {
  if (_localizationController)
    _localizationConnection =
        _localizationController->OnLocalizationChange().Subscribe([this](const std::string&) { StartRebuild(); });
}

void AbstractTextFormater::OnDisable() { _localizationConnection.Disconnect(); }

void AbstractTextFormater::Start() { StartRebuild(); }

void AbstractTextFormater::StartRebuild() { StartRoutine(RebuildAtEndOfFrame()); }

engine::Routine AbstractTextFormater::RebuildAtEndOfFrame() {
  co_await engine::EndOfFrame();
  Rebuild();
  _onRebuild.Raise();
}

}  // namespace ui

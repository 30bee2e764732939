/*
 * Fetches the services that scene controllers share. The debug panel is optional; the other three
 * are resolved as required and handed out as references, so Inject must run before their
 * accessors.
 */
#include "services/Scenes/AbstractSceneController.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "services/DebugPanel.h"
#include "ui/PopupManager.h"
#include "ui/VoiceManager.h"

namespace services::Scenes {

void AbstractSceneController::Inject(di::Container& c) {
  _debugPanel = c.TryResolve<DebugPanel>();
  _levelChanger = &c.Resolve<core::LevelChanger>();
  _popupManager = &c.Resolve<ui::PopupManager>();
  _voiceManager = &c.Resolve<ui::VoiceManager>();
}

}  // namespace services::Scenes

/*
 * Answers the back button with a log line and nothing else.
 */
#include "services/Scenes/TemplateSceneController.h"

#include "engine/Log.h"

namespace services::Scenes {

void TemplateSceneController::BackButtonAction() { engine::Log::Info(BackButtonMessage); }

}  // namespace services::Scenes

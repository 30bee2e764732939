#pragma once
#include "services/Scenes/BaseSceneInstaller.h"

namespace services::Scenes {

/// The installer of the empty scene template: the base installer as it is.
class TemplateSceneInstaller : public BaseSceneInstaller {};

}  // namespace services::Scenes

#pragma once
#include "core/LevelId.h"

namespace engine {
class SceneBuilder;
}

namespace content {

/// A placeholder scene for a level whose game is not built yet: a camera, the popup
/// installer and the scene's back-key controller. The city and the main menu ask before
/// closing the app on the back key; the runner goes back to the main menu.
void BuildEmptyScene(engine::SceneBuilder& builder, core::LevelId level);

}  // namespace content

#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// The name the empty-scene template is registered under; no level opens it.
inline constexpr const char* kTemplateSceneName = "TemplateScene";

/// The empty-scene template: main and interface cameras in the scene's cameras, the scene
/// and interface controllers, a back button, and the installer that binds them.
void BuildTemplateScene(engine::SceneBuilder& builder);

}  // namespace content

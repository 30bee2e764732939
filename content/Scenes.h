#pragma once

namespace engine {
class World;
}

namespace content {

/// The scene the app opens first.
inline constexpr const char* kFirstScene = "Logo";

/// Registers the templates, mixers and the scene list (in build order) the app reads.
void RegisterContent(engine::World& world);

}  // namespace content

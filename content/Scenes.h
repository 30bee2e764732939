#pragma once

namespace di {
class Container;
}
namespace engine {
class World;
}

namespace content {

/// The scene the app opens first.
inline constexpr const char* kFirstScene = "Logo";

/// Registers every scene of the build list, in build order.
void RegisterScenes(engine::World& world);

/// The project-wide bindings (the composition root fills this in).
void InstallProject(di::Container& container);

}  // namespace content

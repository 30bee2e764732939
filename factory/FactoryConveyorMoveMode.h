#pragma once

namespace factory {

/// Which layer set the belt scrolls: the factory around it, or the belt's own layers.
enum class FactoryConveyorMoveMode { moveWorld = 0, moveConveyor = 1 };

}  // namespace factory

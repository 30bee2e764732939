#pragma once

namespace factory {

/// The life of one phase of a run.
enum class FactoryGamePhaseState { None = 0, Entering = 1, Working = 2, Exiting = 3, Exited = 4 };

}  // namespace factory

#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// The city: its camera, the popups, the standard back-key route (the tablet closes and the
/// city opens it again) and the controller that opens the Zindles tablet.
void BuildCityScene(engine::SceneBuilder& builder);

}  // namespace content

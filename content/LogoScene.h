#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// The logo scene: its camera, the first-run windows (logo, age keypad, consent, terms of
/// use, in that order) with their sequencer, and the loader that then opens the city.
void BuildLogoScene(engine::SceneBuilder& builder);

}  // namespace content

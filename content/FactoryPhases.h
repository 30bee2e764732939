#pragma once

namespace factory {
class FactoryGameConroller;
}

namespace content {

/// Object names of the first five phases' scene pieces that tests and the autoplayer look up.
inline constexpr const char* kFactoryCakeRootName = "CakeRoot";
inline constexpr const char* kFactoryBowlName = "Bowl";
inline constexpr const char* kFactoryMixerName = "Mixer";
inline constexpr const char* kFactoryMixedDoughName = "MixedDough";
inline constexpr const char* kFactoryFillingPanelName = "FillingColorsPanel";

/// Adds the dough cooking, dough colour, dough form, filling and baking phases with their
/// scene pieces (bowl, mixer, way points) and puts them in the run controller's phases. The
/// cake, the panels and the tools parent must already be in the scene.
void AddFirstFactoryPhases(factory::FactoryGameConroller& controller);

}  // namespace content

#pragma once

namespace factory {
class FactoryGameConroller;
class FactoryGamePhasePallete;
}  // namespace factory

namespace content {

/// Object names of the later phases' scene pieces that tests and the autoplayer look up.
inline constexpr const char* kFactoryColorsPanelName = "ColorsPanel";
inline constexpr const char* kFactoryStrewsPanelName = "StrewsPanel";
inline constexpr const char* kFactoryPatternsPanelName = "PatternsPanel";
/// A jar is this prefix and its strew's name ("StrewJar_nuts"); its "Strew" sprites carry the
/// strew's sprite ids.
inline constexpr const char* kFactoryStrewJarPrefix = "StrewJar_";
inline constexpr const char* kFactoryStrewSpriteName = "Strew";
/// A pattern button is this prefix and the pattern's name ("PatternButton_circles").
inline constexpr const char* kFactoryPatternButtonPrefix = "PatternButton_";
inline constexpr const char* kFactoryPhotoButtonName = "TakePhotoButton";

/// Adds the glaze, strew, decor, pallet, photo and four box phases with their scene pieces
/// and puts them in the run controller's phases, after the first five; the pallet phase is
/// also the controller's. The panels, the guide and the cake must already be in the scene.
void AddLastFactoryPhases(factory::FactoryGameConroller& controller);

// One per station, in run order.
void AddGlazePhase(factory::FactoryGameConroller& controller);
void AddStrewPhase(factory::FactoryGameConroller& controller);
void AddDecorPhase(factory::FactoryGameConroller& controller);
factory::FactoryGamePhasePallete* AddPalletPhase(factory::FactoryGameConroller& controller);
void AddPhotoPhase(factory::FactoryGameConroller& controller);
void AddBoxPhases(factory::FactoryGameConroller& controller, factory::FactoryGamePhasePallete& pallet);

}  // namespace content

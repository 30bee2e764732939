#pragma once

namespace content {

/// Sprite collections the factory's pieces draw from.
inline constexpr const char* kStrewsCollection = "FactoryStrews";
inline constexpr const char* kFruitIconsCollection = "FactoryFruitIcons";
inline constexpr const char* kBoxCollection = "FactoryBox";

/// Registers the factory's templates at the paths its tables name (the eight cake forms,
/// the decor pieces, the tools) and their sprite collections, so any scene can copy them.
void RegisterFactoryTemplates();

void RegisterFactoryForms();
void RegisterFactoryDecorPieces();
void RegisterFactoryTools();

}  // namespace content

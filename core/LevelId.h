#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumUtil.h"

namespace core {

/// The scenes of the build. A scene's name is its value's name, exactly.
enum class LevelId : int {
  Logo = 0,
  MainMenu = 1,
  Factory = 2,
  Runner = 3,
  City = 10,
};

/// The scene name of the level ("Factory"); empty for a value that names no scene.
inline std::string LevelIdName(LevelId level) {
  switch (level) {
    case LevelId::Logo: return "Logo";
    case LevelId::MainMenu: return "MainMenu";
    case LevelId::Factory: return "Factory";
    case LevelId::Runner: return "Runner";
    case LevelId::City: return "City";
  }
  return {};
}

/// The level whose name is exactly `name` (case-sensitive); empty for any other name.
inline std::optional<LevelId> ParseLevelId(std::string_view name) {
  for (LevelId l : {LevelId::Logo, LevelId::MainMenu, LevelId::Factory, LevelId::Runner, LevelId::City})
    if (LevelIdName(l) == name) return l;
  return std::nullopt;
}

template <>
struct EnumValues<LevelId> {
  static constexpr LevelId values[] = {LevelId::Logo, LevelId::MainMenu, LevelId::Factory, LevelId::Runner,
                                       LevelId::City};
};

}  // namespace core

/*
 * Gives the play modes their numbers, spellings and a list to walk; a further mode needs a row in
 * both tables as well as its enumerator.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// How the factory plays: only `task` scores a run.
enum class GameMode { free = 0, task = 1 };

template <>
struct EnumNameTable<GameMode> {
  static constexpr std::pair<GameMode, std::string_view> entries[] = {
      {GameMode::free, "free"},
      {GameMode::task, "task"}};
};

FACTORY_ENUM_JSON(GameMode)

}  // namespace factory

template <>
struct core::EnumValues<factory::GameMode> {
  static constexpr factory::GameMode values[] = {factory::GameMode::free, factory::GameMode::task};
};

/*
 * Defines the colour ids together with their text names and a list of their values. The numbers
 * are data as well as code: FactoryColorsDictionary casts an id to int and compares it with the
 * ids in its table, so renumbering would select other rows.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Colour identifiers; each has one concrete colour per use (`FactoryColorsSet`).
enum class FactoryColorsId { red = 0, orange = 1, yellow = 2, green = 3, blue = 4, darkblue = 5, violet = 6, white = 7, none = 8 };

// Pairs each id with its text; a new colour needs an entry here, in the enum and in the value list
// below.
template <>
struct EnumNameTable<FactoryColorsId> {
  static constexpr std::pair<FactoryColorsId, std::string_view> entries[] = {
      {FactoryColorsId::red, "red"},
      {FactoryColorsId::orange, "orange"},
      {FactoryColorsId::yellow, "yellow"},
      {FactoryColorsId::green, "green"},
      {FactoryColorsId::blue, "blue"},
      {FactoryColorsId::darkblue, "darkblue"},
      {FactoryColorsId::violet, "violet"},
      {FactoryColorsId::white, "white"},
      {FactoryColorsId::none, "none"}};
};

FACTORY_ENUM_JSON(FactoryColorsId)

}  // namespace factory

template <>
struct core::EnumValues<factory::FactoryColorsId> {
  // Includes none, so code that walks this list meets it as well as the real colours.
  static constexpr factory::FactoryColorsId values[] = {factory::FactoryColorsId::red, factory::FactoryColorsId::orange, factory::FactoryColorsId::yellow, factory::FactoryColorsId::green, factory::FactoryColorsId::blue, factory::FactoryColorsId::darkblue, factory::FactoryColorsId::violet, factory::FactoryColorsId::white, factory::FactoryColorsId::none};
};

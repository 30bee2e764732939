/*
 * Gives the phases of a run their numbers and makes them usable as text and as a list. One table
 * pairs each phase with its name, and a separate array lists the same phases in run order for code
 * that walks over them. A new phase has to be entered in the enum, the name table and the array
 * alike, as none of them is derived from another.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// The phases of a full factory run, in run order.
enum class FactoryGamePhase { doughCooking = 0, doughColor = 1, doughForm = 2, filling = 3, baking = 4, glaze = 5, strew = 6, decor = 7, pallet = 8, photo = 9, boxCase = 10, boxPattern = 11, boxPatternColor = 12, boxRibbon = 13 };

template <>
struct EnumNameTable<FactoryGamePhase> {
  // Each name is spelled exactly like its enumerator, so renaming one side alone makes them
  // differ.
  static constexpr std::pair<FactoryGamePhase, std::string_view> entries[] = {
      {FactoryGamePhase::doughCooking, "doughCooking"},
      {FactoryGamePhase::doughColor, "doughColor"},
      {FactoryGamePhase::doughForm, "doughForm"},
      {FactoryGamePhase::filling, "filling"},
      {FactoryGamePhase::baking, "baking"},
      {FactoryGamePhase::glaze, "glaze"},
      {FactoryGamePhase::strew, "strew"},
      {FactoryGamePhase::decor, "decor"},
      {FactoryGamePhase::pallet, "pallet"},
      {FactoryGamePhase::photo, "photo"},
      {FactoryGamePhase::boxCase, "boxCase"},
      {FactoryGamePhase::boxPattern, "boxPattern"},
      {FactoryGamePhase::boxPatternColor, "boxPatternColor"},
      {FactoryGamePhase::boxRibbon, "boxRibbon"}};
};

FACTORY_ENUM_JSON(FactoryGamePhase)

}  // namespace factory

template <>
struct core::EnumValues<factory::FactoryGamePhase> {
  // Kept in the numeric order of the enum, from doughCooking (0) to boxRibbon (13).
  static constexpr factory::FactoryGamePhase values[] = {factory::FactoryGamePhase::doughCooking, factory::FactoryGamePhase::doughColor, factory::FactoryGamePhase::doughForm, factory::FactoryGamePhase::filling, factory::FactoryGamePhase::baking, factory::FactoryGamePhase::glaze, factory::FactoryGamePhase::strew, factory::FactoryGamePhase::decor, factory::FactoryGamePhase::pallet, factory::FactoryGamePhase::photo, factory::FactoryGamePhase::boxCase, factory::FactoryGamePhase::boxPattern, factory::FactoryGamePhase::boxPatternColor, factory::FactoryGamePhase::boxRibbon};
};

/*
 * Defines what a colour can be applied to, with text names and a list of the values. A use and a
 * colour id together pick a row in FactoryColorsDictionary, which compares the use as an int, so
 * these numbers must match the table.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// The uses of a colour.
enum class FactoryColorsSet { dough = 0, filling = 1, bakedDough = 2, glaze = 3, box = 4, stripe = 5, boxPattern = 6 };

// The enum, these names and the value list below are kept by hand and have to change together.
template <>
struct EnumNameTable<FactoryColorsSet> {
  static constexpr std::pair<FactoryColorsSet, std::string_view> entries[] = {
      {FactoryColorsSet::dough, "dough"},
      {FactoryColorsSet::filling, "filling"},
      {FactoryColorsSet::bakedDough, "bakedDough"},
      {FactoryColorsSet::glaze, "glaze"},
      {FactoryColorsSet::box, "box"},
      {FactoryColorsSet::stripe, "stripe"},
      {FactoryColorsSet::boxPattern, "boxPattern"}};
};

FACTORY_ENUM_JSON(FactoryColorsSet)

}  // namespace factory

template <>
struct core::EnumValues<factory::FactoryColorsSet> {
  // There is no none entry here, unlike in the colour ids.
  static constexpr factory::FactoryColorsSet values[] = {factory::FactoryColorsSet::dough, factory::FactoryColorsSet::filling, factory::FactoryColorsSet::bakedDough, factory::FactoryColorsSet::glaze, factory::FactoryColorsSet::box, factory::FactoryColorsSet::stripe, factory::FactoryColorsSet::boxPattern};
};

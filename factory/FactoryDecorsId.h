/*
 * Defines the decor ids with their text names and a list of their values. FactoryDecorDictionary
 * casts an id to int and looks for a table row with that number, so the values must stay in step
 * with the table. Each number is one less than the one in the name: decor1 is 0 and decor13 is 12.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Decor pieces.
enum class FactoryDecorsId { decor1 = 0, decor2 = 1, decor3 = 2, decor4 = 3, decor5 = 4, decor6 = 5, decor7 = 6, decor8 = 7, decor9 = 8, decor10 = 9, decor11 = 10, decor12 = 11, decor13 = 12, none = 13 };

// Names are written out rather than derived, so a new piece needs an entry here, in the enum and
// in the value list below.
template <>
struct EnumNameTable<FactoryDecorsId> {
  static constexpr std::pair<FactoryDecorsId, std::string_view> entries[] = {
      {FactoryDecorsId::decor1, "decor1"},
      {FactoryDecorsId::decor2, "decor2"},
      {FactoryDecorsId::decor3, "decor3"},
      {FactoryDecorsId::decor4, "decor4"},
      {FactoryDecorsId::decor5, "decor5"},
      {FactoryDecorsId::decor6, "decor6"},
      {FactoryDecorsId::decor7, "decor7"},
      {FactoryDecorsId::decor8, "decor8"},
      {FactoryDecorsId::decor9, "decor9"},
      {FactoryDecorsId::decor10, "decor10"},
      {FactoryDecorsId::decor11, "decor11"},
      {FactoryDecorsId::decor12, "decor12"},
      {FactoryDecorsId::decor13, "decor13"},
      {FactoryDecorsId::none, "none"}};
};

FACTORY_ENUM_JSON(FactoryDecorsId)

}  // namespace factory

template <>
struct core::EnumValues<factory::FactoryDecorsId> {
  // The list ends with none, which code that walks it has to expect. A piece added before none in
  // the enum would also shift the number of none.
  static constexpr factory::FactoryDecorsId values[] = {factory::FactoryDecorsId::decor1, factory::FactoryDecorsId::decor2, factory::FactoryDecorsId::decor3, factory::FactoryDecorsId::decor4, factory::FactoryDecorsId::decor5, factory::FactoryDecorsId::decor6, factory::FactoryDecorsId::decor7, factory::FactoryDecorsId::decor8, factory::FactoryDecorsId::decor9, factory::FactoryDecorsId::decor10, factory::FactoryDecorsId::decor11, factory::FactoryDecorsId::decor12, factory::FactoryDecorsId::decor13, factory::FactoryDecorsId::none};
};

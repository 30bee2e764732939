/*
 * Defines the cake form ids with their text names and a list of their values. Form buttons pass an
 * id on as an int, and FactoryFormsDictionary matches that kind of number against its table, so
 * renumbering would change which form is found.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Cake forms. `Dough` is the plain unformed piece.
enum class FactoryFormsId { Dough = 0, Car = 1, Heart = 2, Helmet = 3, Screw = 4, Flower = 5, Rocket = 6, Plimzo = 7, none = 8 };

// The spelling here, capitals included, is the text form of each id.
template <>
struct EnumNameTable<FactoryFormsId> {
  static constexpr std::pair<FactoryFormsId, std::string_view> entries[] = {
      {FactoryFormsId::Dough, "Dough"},
      {FactoryFormsId::Car, "Car"},
      {FactoryFormsId::Heart, "Heart"},
      {FactoryFormsId::Helmet, "Helmet"},
      {FactoryFormsId::Screw, "Screw"},
      {FactoryFormsId::Flower, "Flower"},
      {FactoryFormsId::Rocket, "Rocket"},
      {FactoryFormsId::Plimzo, "Plimzo"},
      {FactoryFormsId::none, "none"}};
};

FACTORY_ENUM_JSON(FactoryFormsId)

}  // namespace factory

template <>
struct core::EnumValues<factory::FactoryFormsId> {
  // Holds Dough and none besides the shaped forms, so a walk over it covers those two as well.
  static constexpr factory::FactoryFormsId values[] = {factory::FactoryFormsId::Dough, factory::FactoryFormsId::Car, factory::FactoryFormsId::Heart, factory::FactoryFormsId::Helmet, factory::FactoryFormsId::Screw, factory::FactoryFormsId::Flower, factory::FactoryFormsId::Rocket, factory::FactoryFormsId::Plimzo, factory::FactoryFormsId::none};
};

#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "core/ClientsId.h"
#include "core/GnashlingsId.h"
#include "core/ZindlesId.h"
#include "factory/EnumNames.h"

// The ids' names are their text in resource paths, reward tags, authored assets and the trace.
namespace factory {

template <>
struct EnumNameTable<core::ClientsId> {
  static constexpr std::pair<core::ClientsId, std::string_view> entries[] = {
      {core::ClientsId::Mamwell, "Mamwell"}, {core::ClientsId::Gnashlings, "Gnashlings"},
      {core::ClientsId::Padrick, "Padrick"}, {core::ClientsId::Nessa, "Nessa"},
      {core::ClientsId::Tolly, "Tolly"},     {core::ClientsId::none, "none"}};
};

template <>
struct EnumNameTable<core::ZindlesId> {
  static constexpr std::pair<core::ZindlesId, std::string_view> entries[] = {
      {core::ZindlesId::none, "none"},       {core::ZindlesId::Dorrit, "Dorrit"},
      {core::ZindlesId::Quilla, "Quilla"},   {core::ZindlesId::Brannock, "Brannock"},
      {core::ZindlesId::Vellin, "Vellin"},   {core::ZindlesId::Oskett, "Oskett"},
      {core::ZindlesId::Mirri, "Mirri"},     {core::ZindlesId::Pavvo, "Pavvo"},
      {core::ZindlesId::Grumbel, "Grumbel"}};
};

template <>
struct EnumNameTable<core::GnashlingsId> {
  static constexpr std::pair<core::GnashlingsId, std::string_view> entries[] = {
      {core::GnashlingsId::none, "none"},
      {core::GnashlingsId::red, "red"},
      {core::GnashlingsId::brown, "brown"},
      {core::GnashlingsId::blue, "blue"}};
};

}  // namespace factory

// In the ids' own namespace, where the JSON reader looks for them.
namespace core {

FACTORY_ENUM_JSON(ClientsId)
FACTORY_ENUM_JSON(ZindlesId)
FACTORY_ENUM_JSON(GnashlingsId)

}  // namespace core

namespace delivery {

/// The id's name as text.
template <class E>
std::string IdName(E id) {
  return std::string(factory::EnumName(id));
}

}  // namespace delivery

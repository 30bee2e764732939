#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "delivery/ClientsId.h"
#include "delivery/GnashlingsId.h"
#include "delivery/ZindlesId.h"
#include "factory/EnumNames.h"

// The ids' names are their text in resource paths, reward tags, authored assets and the trace.
namespace factory {

template <>
struct EnumNameTable<delivery::ClientsId> {
  static constexpr std::pair<delivery::ClientsId, std::string_view> entries[] = {
      {delivery::ClientsId::Mamwell, "Mamwell"}, {delivery::ClientsId::Gnashlings, "Gnashlings"},
      {delivery::ClientsId::Padrick, "Padrick"}, {delivery::ClientsId::Nessa, "Nessa"},
      {delivery::ClientsId::Tolly, "Tolly"},     {delivery::ClientsId::none, "none"}};
};

template <>
struct EnumNameTable<delivery::ZindlesId> {
  static constexpr std::pair<delivery::ZindlesId, std::string_view> entries[] = {
      {delivery::ZindlesId::none, "none"},       {delivery::ZindlesId::Dorrit, "Dorrit"},
      {delivery::ZindlesId::Quilla, "Quilla"},   {delivery::ZindlesId::Brannock, "Brannock"},
      {delivery::ZindlesId::Vellin, "Vellin"},   {delivery::ZindlesId::Oskett, "Oskett"},
      {delivery::ZindlesId::Mirri, "Mirri"},     {delivery::ZindlesId::Pavvo, "Pavvo"},
      {delivery::ZindlesId::Grumbel, "Grumbel"}};
};

template <>
struct EnumNameTable<delivery::GnashlingsId> {
  static constexpr std::pair<delivery::GnashlingsId, std::string_view> entries[] = {
      {delivery::GnashlingsId::none, "none"},
      {delivery::GnashlingsId::red, "red"},
      {delivery::GnashlingsId::brown, "brown"},
      {delivery::GnashlingsId::blue, "blue"}};
};

}  // namespace factory

namespace delivery {

FACTORY_ENUM_JSON(ClientsId)
FACTORY_ENUM_JSON(ZindlesId)
FACTORY_ENUM_JSON(GnashlingsId)

/// The id's name as text.
template <class E>
std::string IdName(E id) {
  return std::string(factory::EnumName(id));
}

}  // namespace delivery

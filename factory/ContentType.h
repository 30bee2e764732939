#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Content status of a catalogue item. Every status is open to the player; only progress locks an item.
enum class ContentType { Free = 1, Ads = 2, InApp = 3 };

template <>
struct EnumNameTable<ContentType> {
  static constexpr std::pair<ContentType, std::string_view> entries[] = {
      {ContentType::Free, "Free"},
      {ContentType::Ads, "Ads"},
      {ContentType::InApp, "InApp"}};
};

FACTORY_ENUM_JSON(ContentType)

}  // namespace factory

template <>
struct core::EnumValues<factory::ContentType> {
  static constexpr factory::ContentType values[] = {factory::ContentType::Free, factory::ContentType::Ads, factory::ContentType::InApp};
};

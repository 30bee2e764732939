/*
 * Fixes the number of each box pattern, its spelling and a list for walking the values. The three
 * are kept in step by hand, so a new pattern goes into the enum and both tables.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Box patterns. Unlike the other kinds, the empty value comes first.
enum class PatternsId { none = 0, circles = 1, hearts = 2, screws = 3, spiral = 4, stars = 5, fingers = 6, zindles = 7 };

template <>
struct EnumNameTable<PatternsId> {
  static constexpr std::pair<PatternsId, std::string_view> entries[] = {
      {PatternsId::none, "none"},
      {PatternsId::circles, "circles"},
      {PatternsId::hearts, "hearts"},
      {PatternsId::screws, "screws"},
      {PatternsId::spiral, "spiral"},
      {PatternsId::stars, "stars"},
      {PatternsId::fingers, "fingers"},
      {PatternsId::zindles, "zindles"}};
};

FACTORY_ENUM_JSON(PatternsId)

}  // namespace factory

// Written at global scope, since `factory` does not enclose the `core` template being specialized.
template <>
struct core::EnumValues<factory::PatternsId> {
  // `none` is the first entry, so the real patterns start at index 1.
  static constexpr factory::PatternsId values[] = {factory::PatternsId::none, factory::PatternsId::circles, factory::PatternsId::hearts, factory::PatternsId::screws, factory::PatternsId::spiral, factory::PatternsId::stars, factory::PatternsId::fingers, factory::PatternsId::zindles};
};

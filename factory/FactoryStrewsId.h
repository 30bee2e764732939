/*
 * Fixes the number of each strew, its spelling and a list for walking the values. The enum and the
 * two tables are kept by hand, so a new strew needs an entry in all three.
 */
#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// Strews.
enum class FactoryStrewsId { nuts = 0, marmelade = 1, caramel = 2, chocolade = 3, waffles = 4, all = 5, none = 6 };

template <>
struct EnumNameTable<FactoryStrewsId> {
  static constexpr std::pair<FactoryStrewsId, std::string_view> entries[] = {
      {FactoryStrewsId::nuts, "nuts"},
      {FactoryStrewsId::marmelade, "marmelade"},
      {FactoryStrewsId::caramel, "caramel"},
      {FactoryStrewsId::chocolade, "chocolade"},
      {FactoryStrewsId::waffles, "waffles"},
      {FactoryStrewsId::all, "all"},
      {FactoryStrewsId::none, "none"}};
};

FACTORY_ENUM_JSON(FactoryStrewsId)

}  // namespace factory

// Stands outside `factory` because a specialization must be declared in a namespace that encloses
// its template.
template <>
struct core::EnumValues<factory::FactoryStrewsId> {
  // Holds `all` and `none` too, so a walk meant for single strews has to leave those two out.
  static constexpr factory::FactoryStrewsId values[] = {factory::FactoryStrewsId::nuts, factory::FactoryStrewsId::marmelade, factory::FactoryStrewsId::caramel, factory::FactoryStrewsId::chocolade, factory::FactoryStrewsId::waffles, factory::FactoryStrewsId::all, factory::FactoryStrewsId::none};
};

#pragma once
#include <string_view>
#include <utility>

#include "factory/EnumNames.h"

namespace factory {

/// The characters that may walk past on the belt.
enum class Character { mirri = 1, tobbin = 2, dorrit = 3, quilla = 4 };

template <>
struct EnumNameTable<Character> {
  static constexpr std::pair<Character, std::string_view> entries[] = {
      {Character::mirri, "mirri"}, {Character::tobbin, "tobbin"}, {Character::dorrit, "dorrit"}, {Character::quilla, "quilla"}};
};

}  // namespace factory

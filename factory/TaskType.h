#pragma once
#include <string_view>
#include <utility>

#include "core/EnumUtil.h"
#include "factory/EnumNames.h"

namespace factory {

/// The kind of an order; it sets the order's star reward.
enum class TaskType { free = 0, ads = 1, inApp = 2 };

template <>
struct EnumNameTable<TaskType> {
  static constexpr std::pair<TaskType, std::string_view> entries[] = {
      {TaskType::free, "free"},
      {TaskType::ads, "ads"},
      {TaskType::inApp, "inApp"}};
};

FACTORY_ENUM_JSON(TaskType)

}  // namespace factory

template <>
struct core::EnumValues<factory::TaskType> {
  static constexpr factory::TaskType values[] = {factory::TaskType::free, factory::TaskType::ads, factory::TaskType::inApp};
};

#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumUtil.h"

namespace ui {

/// The popups of the app. The names are the keys of the popup table, so they are spelled
/// exactly as written there.
enum class PopupId : int {
  none = 0,
  Settings = 2,
  Languages = 11,
  Win = 20,
  PopupParentControlAge = 152,
  GameEnd = 153,
  PopupEndGame = 156,
  PopupPush = 157,
  PopupSetting = 158,
  PopupUnlockContent = 159,
  PopupRate = 160,
  PopupsCamera = 162,
  ZindlesTablet = 163,
  PeopleTablet = 165,
  PopupEndRunner = 166,
};

/// The value's name ("ZindlesTablet"); the number for a value without one.
std::string PopupIdName(PopupId id);
/// The id whose name is exactly `name`; empty for any other text.
std::optional<PopupId> ParsePopupId(std::string_view name);

}  // namespace ui

template <>
struct core::EnumValues<ui::PopupId> {
  static constexpr ui::PopupId values[] = {
      ui::PopupId::none,          ui::PopupId::Settings,           ui::PopupId::Languages,
      ui::PopupId::Win,           ui::PopupId::PopupParentControlAge, ui::PopupId::GameEnd,
      ui::PopupId::PopupEndGame,  ui::PopupId::PopupPush,          ui::PopupId::PopupSetting,
      ui::PopupId::PopupUnlockContent, ui::PopupId::PopupRate,     ui::PopupId::PopupsCamera,
      ui::PopupId::ZindlesTablet, ui::PopupId::PeopleTablet,       ui::PopupId::PopupEndRunner,
  };
};

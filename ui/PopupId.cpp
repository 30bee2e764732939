/*
 * Converts popup ids to text and back; the switch in PopupIdName supplies the names for both
 * directions, as ParsePopupId compares its results with the text.
 */
#include "ui/PopupId.h"

namespace ui {

std::string PopupIdName(PopupId id) {
  switch (id) {
    case PopupId::none: return "none";
    case PopupId::Settings: return "Settings";
    case PopupId::Languages: return "Languages";
    case PopupId::Win: return "Win";
    case PopupId::PopupParentControlAge: return "PopupParentControlAge";
    case PopupId::GameEnd: return "GameEnd";
    case PopupId::PopupEndGame: return "PopupEndGame";
    case PopupId::PopupPush: return "PopupPush";
    case PopupId::PopupSetting: return "PopupSetting";
    case PopupId::PopupUnlockContent: return "PopupUnlockContent";
    case PopupId::PopupRate: return "PopupRate";
    case PopupId::PopupsCamera: return "PopupsCamera";
    case PopupId::ZindlesTablet: return "ZindlesTablet";
    case PopupId::PeopleTablet: return "PeopleTablet";
    case PopupId::PopupEndRunner: return "PopupEndRunner";
  }
  // Reached by a number cast to PopupId that has no case: 7 gives "7".
  return std::to_string(static_cast<int>(id));
}

std::optional<PopupId> ParsePopupId(std::string_view name) {
  // A new id needs both a case above and an entry in EnumValues, or its name is not found here.
  for (PopupId id : core::EnumUtil::GetValues<PopupId>())
    if (PopupIdName(id) == name) return id;
  return std::nullopt;
}

}  // namespace ui

/*
 * Parses one row of the popup table, taking the id as a number or as a name.
 */
#include "ui/PopupData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ui {

void from_json(const nlohmann::json& j, PopupData& row) {
  const nlohmann::json& id = j.at("PopupId");
  if (id.is_number_integer()) {
    row.PopupId = static_cast<ui::PopupId>(id.get<int>());
  } else {
    auto parsed = ParsePopupId(id.get<std::string>());
    if (!parsed) throw std::invalid_argument("unknown PopupId \"" + id.get<std::string>() + "\"");
    row.PopupId = *parsed;
  }
  // A missing path reads as an empty string, while a missing PopupId makes at() throw.
  row.ResourcesPath = j.value("ResourcesPath", std::string());
}

}  // namespace ui

#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/PopupId.h"

namespace ui {

/// One row of the popup table: which template an id opens.
struct PopupData {
  ui::PopupId PopupId = ui::PopupId::none;
  std::string ResourcesPath;
};

/// Reads "PopupId" by name (a number is taken too) and "ResourcesPath". An unknown name
/// throws, so a table with a misspelt id is found out when it is read.
void from_json(const nlohmann::json& j, PopupData& row);

}  // namespace ui

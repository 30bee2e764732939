#pragma once
#include <map>

#include "ui/PopupArgs.h"
#include "ui/PopupId.h"

namespace services {

/// Arguments the popups module hands to popups that need some; empty unless code adds them.
class PopupsDefaultParams {
 public:
  std::map<ui::PopupId, ui::PopupArgs> Params;
};

}  // namespace services

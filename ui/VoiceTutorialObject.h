#pragma once
#include "ui/AbstractTutorialObject.h"

namespace ui {

/// A hint that only speaks.
class VoiceTutorialObject : public AbstractTutorialObject {};

}  // namespace ui

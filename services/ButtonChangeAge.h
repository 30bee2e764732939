#pragma once
#include "ui/AbstractButton.h"

namespace services {

/// Plays the click sound and nothing more.
class ButtonChangeAge : public ui::AbstractButton {};

}  // namespace services

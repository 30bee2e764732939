#pragma once
#include "services/Common/Rate/RateButton.h"

namespace services {

/// The rating button as scenes place it.
class RateButton : public Common::Rate::RateButton {};

}  // namespace services

#pragma once
#include "di/Container.h"

namespace plexa {

/// Binds the monetisation-type controller for the services SDK's installer.
class MonetizationInstaller {
 public:
  static void Install(di::Container& container);
};

}  // namespace plexa

#pragma once
#include "engine/RunLocal.h"
#include "services/ParentalControlShowMode.h"

namespace services {

class ParentalControlSettings {
 public:
  /// Puts every target and build type on the gated path; a setting of the run
  /// (the program's gate option turns it on), false by default.
  static inline engine::RunLocal<bool> IsParentalControlForcedOn{false};
  /// The mode of the app's own transitions (rate, mail, links, small icons).
  static constexpr ParentalControlShowMode AppParentalControlShowMode = ParentalControlShowMode::Plexa;
  /// The mode of the services SDK's cross-promotion ads and big icons.
  static constexpr ParentalControlShowMode PlexaParentalControlShowMode = ParentalControlShowMode::Plexa;
};

}  // namespace services

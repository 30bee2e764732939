#pragma once

namespace di {
class Container;
}

namespace services {

/// Binds the rating road on an object of its own.
class RateInstaller {
 public:
  static void Install(di::Container& c, bool googleInappReviewActive);
};

}  // namespace services

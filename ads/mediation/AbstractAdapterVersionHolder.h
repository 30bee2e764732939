#pragma once
#include <string>

namespace ads::mediation {

/// One network's version label for the debug panel.
class AbstractAdapterVersionHolder {
 public:
  virtual ~AbstractAdapterVersionHolder() = default;
  virtual std::string Name() const = 0;
  virtual std::string Version() const = 0;
};

}  // namespace ads::mediation

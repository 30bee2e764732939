#pragma once
#include <string>

namespace services {

/// A named component with a version, as the debug panel lists them.
class IVersionHolder {
 public:
  virtual ~IVersionHolder() = default;
  virtual std::string Name() const = 0;
  virtual std::string Version() const = 0;
};

}  // namespace services

#pragma once
#include <string>
#include <utility>
#include <vector>

namespace ads {

/// The ad SDKs' versions, name → version in a fixed order, for the debug panel.
class IAdvertismentVersionHolder {
 public:
  virtual ~IAdvertismentVersionHolder() = default;
  virtual std::vector<std::pair<std::string, std::string>> GetAdaptersVersions() const = 0;
};

}  // namespace ads

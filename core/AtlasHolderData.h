#pragma once
#include <string>
#include <utility>

namespace core {

/// One atlas name, for the authoring tools.
class AtlasHolderData {
 public:
  explicit AtlasHolderData(std::string atlasName) : _atlasName(std::move(atlasName)) {}
  const std::string& AtlasName() const { return _atlasName; }

 private:
  std::string _atlasName;
};

}  // namespace core

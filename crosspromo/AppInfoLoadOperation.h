/*
 * A queue entry that holds its own copy of a promoted app's id and offers it read-only.
 */
#pragma once
#include <string>

#include "crosspromo/AbstractLoadOperation.h"

namespace plexa {

class AppInfoLoadOperation : public AbstractLoadOperation {
 public:
  explicit AppInfoLoadOperation(std::string bundleId) : _bundleId(std::move(bundleId)) {}
  const std::string& BundleId() const { return _bundleId; }

 private:
  std::string _bundleId;
};

}  // namespace plexa

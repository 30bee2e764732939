#pragma once

namespace plexa {

/// Base of the load queues' entries.
class AbstractLoadOperation {
 public:
  virtual ~AbstractLoadOperation() = default;
};

}  // namespace plexa

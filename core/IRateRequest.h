#pragma once

namespace core {

/// Whether a rating request is due now; the checker records the request when it answers true.
/// The main menu asks it through this, so the rating service needs no delivery header.
class IRateRequest {
 public:
  virtual ~IRateRequest() = default;
  virtual bool RequestAvailable() = 0;
};

}  // namespace core

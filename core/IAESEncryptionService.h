#pragma once
#include <cstdint>
#include <vector>

#include "core/IEncryptionService.h"

namespace core {

class IAESEncryptionService : public IEncryptionService {
 public:
  /// The AES key (16, 24 or 32 bytes).
  virtual std::vector<uint8_t> GetPublicKey() = 0;
};

}  // namespace core

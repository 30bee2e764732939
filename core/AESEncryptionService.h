#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/IAESEncryptionService.h"
#include "di/Lifecycle.h"

namespace core {

/// AES-CBC with PKCS#7 padding; cipher text travels as Base64. The keys are not held here:
/// a subclass supplies them (from a setting or protected storage, never a literal in code).
/// The vector is the first 16 bytes of the private key, so equal texts give equal cipher
/// texts; that is the stored format, kept as it is.
class AESEncryptionService : public IAESEncryptionService {
 public:
  using Interfaces = di::Interfaces<IAESEncryptionService, IEncryptionService>;

  /// Empty text (logged) when the keys are unusable.
  std::string EncryptString(const std::string& plainText) override;
  /// Empty text on any failure: bad Base64, wrong key, bad padding.
  std::string DecryptString(const std::string& cipherText) override;

  std::vector<uint8_t> GetPublicKey() override = 0;

 protected:
  /// At least 16 bytes; the first 16 are the vector.
  virtual std::vector<uint8_t> GetPrivateKey() = 0;
};

}  // namespace core

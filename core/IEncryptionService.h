#pragma once
#include <string>

namespace core {

/// Turns text into stored text and back.
class IEncryptionService {
 public:
  virtual ~IEncryptionService() = default;
  virtual std::string EncryptString(const std::string& plainText) = 0;
  virtual std::string DecryptString(const std::string& cipherText) = 0;
};

}  // namespace core

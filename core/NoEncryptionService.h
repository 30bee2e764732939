/*
 * A pass-through encryption service: both directions return a copy of their argument, so text
 * written through it can be read without it.
 */
#pragma once
#include "core/IEncryptionService.h"
#include "di/Lifecycle.h"

namespace core {

/// Stores text as it is.
class NoEncryptionService : public IEncryptionService {
 public:
  using Interfaces = di::Interfaces<IEncryptionService>;

  std::string EncryptString(const std::string& plainText) override { return plainText; }
  std::string DecryptString(const std::string& cipherText) override { return cipherText; }
};

}  // namespace core

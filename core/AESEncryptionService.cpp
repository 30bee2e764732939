/*
 * Encrypts text to Base64 and decrypts it back through one shared OpenSSL pass, Run, whose flag
 * picks the direction. Both keys are asked of the subclass on every call. Run reports failure as
 * an empty optional, which the two public methods turn into empty text.
 */
#include "core/AESEncryptionService.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "core/Base64.h"
#include "engine/Log.h"

namespace core {
namespace {

constexpr size_t kBlock = 16;

// The key's length alone picks the AES variant; any other length gives null, which Run treats as
// failure.
const EVP_CIPHER* CipherFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// One pass of OpenSSL's cipher; none on any failure (for decryption: a wrong key or bad padding).
std::optional<std::vector<uint8_t>> Run(bool encrypt, const std::vector<uint8_t>& key, const std::vector<uint8_t>& secret,
                                        const uint8_t* in, size_t inLength) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher || secret.size() < kBlock) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), secret.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds at most one block. A 20-byte text gives 16 bytes from the update and 16 from the
  // final call, 32 in all, within the 36 reserved here.
  std::vector<uint8_t> out(inLength + kBlock);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in, static_cast<int>(inLength)) != 1) return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
  // Cuts the spare room off; left in, it would be encoded as cipher text or appended to the
  // decrypted text.
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

std::string AESEncryptionService::EncryptString(const std::string& plainText) {
  auto out = Run(true, GetPublicKey(), GetPrivateKey(), reinterpret_cast<const uint8_t*>(plainText.data()),
                 plainText.size());
  if (!out) {
    // Says nothing about the keys but that they do not fit.
    engine::Log::Error("AESEncryptionService: the key must be 16, 24 or 32 bytes and the vector at least 16");
    return {};
  }
  return Base64::Encode(*out);
}

std::string AESEncryptionService::DecryptString(const std::string& cipherText) {
  std::vector<uint8_t> bytes;
  try {
    bytes = Base64::Decode(cipherText);
  } catch (const std::invalid_argument&) {
    return {};
  }
  auto out = Run(false, GetPublicKey(), GetPrivateKey(), bytes.data(), bytes.size());
  // Callers can't tell this from a text that was empty before encryption, since both come back
  // empty.
  if (!out) return {};
  return std::string(out->begin(), out->end());
}

}  // namespace core

// The Base64 and compression helpers over outside text: they answer or refuse with
// std::invalid_argument, and what they make they take back.
#include <cstdlib>
#include <stdexcept>

#include "FuzzSupport.h"
#include "core/Base64.h"
#include "core/StringExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using core::StringExtensions;
  const std::string_view text = fuzz::AsText(data, size);
  try {
    (void)core::Base64::Decode(text);
  } catch (const std::invalid_argument&) {
  }
  try {
    (void)StringExtensions::DecryptFromBase64ToString(text);
  } catch (const std::invalid_argument&) {
  }
  try {
    (void)StringExtensions::DecompressString(text);
  } catch (const std::invalid_argument&) {
  }
  if (core::Base64::Decode(core::Base64::Encode(text)) != std::vector<uint8_t>(data, data + size)) std::abort();
  if (StringExtensions::DecompressString(StringExtensions::CompressString(text)) != text) std::abort();
  return 0;
}

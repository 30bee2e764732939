// The word filter over a child's typed text: any bytes, valid UTF-8 or not, get an answer.
#include "FuzzSupport.h"
#include "ui/Censor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)ui::Censor::ContainsObsceneLanguage(std::string(fuzz::AsText(data, size)));
  return 0;
}

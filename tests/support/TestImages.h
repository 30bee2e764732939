#pragma once
#include <cstdint>
#include <vector>

namespace testing_support {

/// A PNG of that size; pixel i's bytes are (i * 7) mod 256.
std::vector<uint8_t> Png(int width, int height);

}  // namespace testing_support

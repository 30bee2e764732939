#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace testing_support {

/// A PNG of that size; pixel i's bytes are (i * 7) mod 256.
std::vector<uint8_t> Png(int width, int height);
/// The same with a text chunk holding `comment`, so that two pictures can be told apart.
std::vector<uint8_t> Png(int width, int height, std::string_view comment);
/// A baseline JPEG of that size, in the same colours as Png.
std::vector<uint8_t> Jpeg(int width, int height);
/// A sound 2 x 2 image whose header claims these sides instead (checksums kept right), as a
/// hostile server would send to make a decoder allocate.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height);
std::vector<uint8_t> JpegClaiming(uint16_t width, uint16_t height);
/// An MP4 file: an "ftyp" box, then an "mdat" box holding `content`, so two videos can
/// be told apart.
std::vector<uint8_t> Mp4(std::string_view content);

}  // namespace testing_support

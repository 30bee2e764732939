/*
 * Stores colors as packed bytes, three per pixel, and encodes them with libpng into memory.
 * SetPixel and GetPixel share one index formula, and EncodeToPNG walks the rows in reverse.
 */
#include "media/RgbTexture.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps first, then rounds to nearest: 0.5 gives 127.5, stored as 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

// Negative sizes become 0, giving an empty picture.
RgbTexture::RgbTexture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3, 0) {}

void RgbTexture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // With width 4, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27. The casts keep the product out of
  // int range limits.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  pixels_[i] = Byte(color.r);
  pixels_[i + 1] = Byte(color.g);
  pixels_[i + 2] = Byte(color.b);
}

Color RgbTexture::GetPixel(int x, int y) const {
  // Reading outside the picture gives opaque black; writing there does nothing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 1);
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  return Color(pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, 1);
}

std::vector<uint8_t> RgbTexture::EncodeToPNG() const {
  std::vector<uint8_t> out;
  // PNG does not allow a zero width or height.
  if (width_ == 0 || height_ == 0) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here with a nonzero value, so this branch also cleans up
  // after a failure in the write calls below.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // PNG rows go top first.
  for (int y = height_ - 1; y >= 0; --y)
    png_write_row(png, const_cast<png_bytep>(pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace engine

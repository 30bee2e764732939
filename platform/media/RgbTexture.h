#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// An RGB picture of 8 bits per channel, rows bottom first as a render target reads back.
class RgbTexture {
 public:
  RgbTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  /// width x height x 3 bytes.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;

  /// The picture as a PNG file's bytes; empty when encoding failed.
  std::vector<uint8_t> EncodeToPNG() const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine

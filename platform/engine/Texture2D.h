#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// An RGBA image in memory, 8 bits a channel, rows from the top.
class Texture2D {
 public:
  /// Images larger than this a side are refused (they would take unbounded memory).
  static constexpr int MaxSize = 4096;

  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  /// Decodes PNG or JPEG bytes into the texture, which takes the image's size. On bytes that
  /// are neither, or an image over MaxSize a side, it returns false and keeps its 8 x 8
  /// magenta placeholder.
  bool LoadImage(std::span<const uint8_t> bytes);

 private:
  void Placeholder();

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine

/*
 * Checks that Texture2D::LoadImage takes its size and pixels from PNG or JPEG bytes and falls back
 * to an 8 by 8 placeholder on failure, and that a Sprite spans its whole texture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TestImages.h"

namespace {

using testing_support::Jpeg;
using testing_support::Png;

TEST(Texture2DTest, DecodesPngAndJpegToTheirSizeAndLeavesAPlaceholderOtherwise) {
  engine::Texture2D png(2, 2);
  EXPECT_TRUE(png.LoadImage(Png(4, 2)));
  EXPECT_EQ(png.width(), 4);
  EXPECT_EQ(png.height(), 2);
  // Pixels are four bytes each, so index 7 is the alpha of the second pixel: the PNG's own 49 is
  // kept and not made opaque.
  EXPECT_EQ(png.pixels()[7], 7 * 7);

  engine::Texture2D jpeg(2, 2);
  EXPECT_TRUE(jpeg.LoadImage(Jpeg(16, 8)));
  EXPECT_EQ(jpeg.width(), 16);
  EXPECT_EQ(jpeg.height(), 8);
  EXPECT_EQ(jpeg.pixels()[3], 255) << "opaque";

  std::vector<uint8_t> truncated = Png(4, 2);
  truncated.resize(truncated.size() / 2);
  std::vector<uint8_t> badJpeg = Jpeg(16, 8);
  badJpeg.resize(40);
  std::vector<uint8_t> cutJpeg = Jpeg(64, 64);  // headers whole, the picture data cut
  cutJpeg.resize(cutJpeg.size() / 2);
  // The last entry is a whole PNG, refused for its width of 4097; the others are empty, not an
  // image, or cut short.
  for (const auto& bytes :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, truncated, badJpeg, cutJpeg, Png(4097, 1)}) {
    engine::Texture2D t(2, 2);
    EXPECT_FALSE(t.LoadImage(bytes));
    EXPECT_EQ(t.width(), 8);
    EXPECT_EQ(t.height(), 8);
  }
}

TEST(Texture2DTest, ASpriteCoversTheWholeTextureAtAHundredPixelsAUnit) {
  auto t = std::make_shared<engine::Texture2D>(2, 2);
  t->LoadImage(Png(512, 4));
  auto s = engine::Sprite::Create(t);
  EXPECT_EQ(s->size().x, 512);
  EXPECT_EQ(s->size().y, 4);
  EXPECT_EQ(s->pivot().x, 0.5f);
  EXPECT_EQ(s->pixelsPerUnit(), 100);
}

}  // namespace

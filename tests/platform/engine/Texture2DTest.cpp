#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/TestImages.h"

namespace {

using testing_support::Png;

std::vector<uint8_t> Jpeg(int w, int h) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &mem, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3, 200);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&cinfo);
  std::free(mem);
  return out;
}

TEST(Texture2DTest, DecodesPngAndJpegToTheirSizeAndLeavesAPlaceholderOtherwise) {
  engine::Texture2D png(2, 2);
  EXPECT_TRUE(png.LoadImage(Png(4, 2)));
  EXPECT_EQ(png.width(), 4);
  EXPECT_EQ(png.height(), 2);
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

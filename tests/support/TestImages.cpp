/*
 * Builds small image and video files in memory: libpng and libjpeg encode real pictures from one
 * shared byte pattern, and the claiming variants then patch the size fields of a 2 x 2 picture.
 * Fields set by hand go through PutBigEndian, and PNG chunks that are added or changed get a new
 * Crc32, since a decoder checks it.
 */
#include "support/TestImages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace testing_support {

namespace {

// The pattern wraps at 256: index 36 gives 252 and index 37 gives 259 - 256 = 3. The same sides
// and channels always give the same bytes.
std::vector<uint8_t> Pixels(int w, int h, int channels) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7);
  return px;
}

// The CRC-32 that PNG chunks carry, computed bit by bit without a table.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Fills from the last byte backwards, so 0x0102 in 4 bytes becomes 00 00 01 02. The room must
// already exist in the vector, and higher bits that do not fit are dropped.
void PutBigEndian(std::vector<uint8_t>& out, size_t at, uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i, value >>= 8) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value);
}

void AppendBox(std::vector<uint8_t>& out, const char* type, std::string_view payload) {
  // The header is put together apart and appended whole: GCC 12 misreads a resize followed by
  // a copy into the new room as out of bounds.
  std::vector<uint8_t> header(8);
  // A box's size counts its own 8-byte header, so a 20-byte payload is written as 28.
  PutBigEndian(header, 0, 8 + payload.size(), 4);
  for (size_t i = 0; i < 4; ++i) header[4 + i] = static_cast<uint8_t>(type[i]);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

std::vector<uint8_t> Png(int w, int h) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px = Pixels(w, h, 4);
  png_alloc_size_t size = 0;
  // With no buffer this call only reports the size needed; the second call writes the file. A row
  // stride of 0 means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr);
  out.resize(size);
  return out;
}

std::vector<uint8_t> Png(int w, int h, std::string_view comment) {
  std::vector<uint8_t> png = Png(w, h);
  std::vector<uint8_t> chunk(4);
  // The length covers the data but not the chunk type: "Comment" and its zero byte are 8, plus the
  // text.
  PutBigEndian(chunk, 0, 8 + comment.size(), 4);
  // The explicit 12 keeps the zero byte that separates keyword from text: 4 + 7 + 1.
  const std::string_view head("tEXtComment\0", 12);
  chunk.insert(chunk.end(), head.begin(), head.end());
  chunk.insert(chunk.end(), comment.begin(), comment.end());
  chunk.resize(chunk.size() + 4);
  // The CRC covers type and data, leaving out the length before them and the CRC itself. A comment
  // of 2 bytes makes a chunk of 22, of which 14 are summed.
  PutBigEndian(chunk, chunk.size() - 4, Crc32(chunk.data() + 4, chunk.size() - 8), 4);
  // Before the closing IEND chunk, the last 12 bytes.
  png.insert(png.end() - 12, chunk.begin(), chunk.end());
  return png;
}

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
  std::vector<uint8_t> px = Pixels(w, h, 3);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the row.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = px.data() + static_cast<size_t>(cinfo.next_scanline) * w * 3;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  // mem and size are final only after jpeg_finish_compress. libjpeg allocated the buffer but
  // leaves freeing it to the caller, hence the copy first and the free below.
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&cinfo);
  std::free(mem);
  return out;
}

std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Png(2, 2);
  // Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width, height, ..., CRC.
  PutBigEndian(png, 16, width, 4);
  PutBigEndian(png, 20, height, 4);
  // The sum runs over "IHDR" and its 13 data bytes, 17 from offset 12, so the stored CRC starts at
  // 12 + 17 = 29.
  PutBigEndian(png, 29, Crc32(png.data() + 12, 17), 4);
  return png;
}

std::vector<uint8_t> JpegClaiming(uint16_t width, uint16_t height) {
  std::vector<uint8_t> jpeg = Jpeg(2, 2);
  // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
  for (size_t i = 2; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      // Height comes before width here, the reverse of PNG, and there is no checksum to renew.
      PutBigEndian(jpeg, i + 5, height, 2);
      PutBigEndian(jpeg, i + 7, width, 2);
      return jpeg;
    }
  throw std::logic_error("no frame header in the JPEG");
}

// The brand payload needs its explicit length of 20 because its version field contains zero bytes
// that would end a plain C string.
std::vector<uint8_t> Mp4(std::string_view content) {
  std::vector<uint8_t> out;
  // Major brand, minor version, compatible brands.
  AppendBox(out, "ftyp", std::string_view("isom\0\0\2\0isomiso2mp41", 20));
  AppendBox(out, "mdat", content);
  return out;
}

}  // namespace testing_support

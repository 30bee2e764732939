/*
 * Turns encoded image bytes into RGBA pixels, four bytes each, rows from the top. LoadImage tries
 * PNG and then JPEG, both decoding into a scratch buffer, and the texture takes over size and
 * pixels together only on success. When neither decoder accepts the bytes, the texture becomes a
 * small placeholder and the call returns false.
 */
#include "engine/Texture2D.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace engine {

namespace {

bool DecodePng(std::span<const uint8_t> bytes, int& w, int& h, std::vector<uint8_t>& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // The header alone gives the size, so an empty or oversized picture is turned down before its
  // pixel buffer is allocated.
  if (image.width == 0 || image.height == 0 || image.width > Texture2D::MaxSize || image.height > Texture2D::MaxSize) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  out = std::move(px);
  return true;
}

struct JpegError {
  // Must stay the first member: the callbacks cast the library's pointer to it back to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool cutShort = false;
};

// error_exit must not return to the library, so a fatal error lands in DecodeJpeg's setjmp branch,
// which cleans up.
void JpegExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void JpegSilent(j_common_ptr) {}
// The library pads a cut file with grey and only warns: a cut image is no image.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegError*>(cinfo->err)->cutShort = true;
}

bool DecodeJpeg(std::span<const uint8_t> bytes, int& w, int& h, std::vector<uint8_t>& out) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegExit;
  err.mgr.output_message = JpegSilent;
  err.mgr.emit_message = JpegMessage;
  // Kept outside the jump's reach: nothing with a destructor lives between setjmp and longjmp.
  std::vector<uint8_t>* rgba = &out;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > Texture2D::MaxSize ||
      cinfo.image_height > Texture2D::MaxSize) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  const unsigned width = cinfo.output_width, height = cinfo.output_height;
  rgba->assign(static_cast<size_t>(width) * height * 4, 0);
  while (cinfo.output_scanline < height) {
    // At width 100, scanline 2 starts at byte 2 * 100 * 4 = 800.
    JSAMPROW row = rgba->data() + static_cast<size_t>(cinfo.output_scanline) * width * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  // Known only after the last row, since a cut file decodes to its end without an error. By then
  // out is already filled, so the caller must go by the result.
  if (err.cutShort) return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

void Texture2D::Placeholder() {
  width_ = height_ = 8;
  pixels_.assign(8 * 8 * 4, 0);
  // Red, blue and alpha at 255 over a zeroed green give 64 pixels of opaque magenta.
  for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 2] = pixels_[i + 3] = 255;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (DecodePng(bytes, w, h, px) || DecodeJpeg(bytes, w, h, px)) {
    width_ = w;
    height_ = h;
    pixels_ = std::move(px);
    return true;
  }
  Placeholder();
  return false;
}

}  // namespace engine

/*
 * Converts text between plain, marked-up, Base64, compressed and right-to-left forms. Compression
 * and decompression are built as a pair: four length bytes, then a gzip stream, all inside Base64,
 * with the same size limit on both sides. The reader checks the prefix before it allocates and
 * compares it with the inflated size afterwards. The Arabic functions work on UTF-32, so that one
 * element is one code point, and return to UTF-8 at the end. No state is kept between calls.
 */
#include "core/StringExtensions.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "core/ArabicShaper.h"
#include "core/Base64.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace core {

namespace {

// Clamping first keeps the result within 0 to 255, so a channel never needs more than two
// hexadecimal digits. Rounding is to nearest: 0.5 gives 127.5 and so 128.
int ToByte(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// matched again. The pattern must not be empty, since an empty one matches everywhere.
void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
  for (size_t at = text.find(from); at != std::u32string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string StringExtensions::ToHexRGB(engine::Color color) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
  return buf;
}

std::string StringExtensions::Color(std::string_view text, engine::Color color) {
  return "<color=#" + ToHexRGB(color) + ">" + std::string(text) + "</color>";
}

void StringExtensions::LogEditor(std::string_view text) {
  if (engine::Settings::Get().isEditor) engine::Log::Info(text);
}

void StringExtensions::LogEditor(std::string_view text, engine::Color color) {
  if (engine::Settings::Get().isEditor) engine::Log::Info(Color(text, color));
}

std::string StringExtensions::EncryptToBase64(std::string_view text) { return Base64::Encode(text); }

std::string StringExtensions::DecryptFromBase64ToString(std::string_view text) {
  // Unpadded input is filled up to a multiple of four: "YWI" becomes "YWI=", which decodes to
  // "ab".
  std::string padded(text);
  while (padded.size() % 4 != 0) padded += '=';
  std::vector<uint8_t> bytes = Base64::Decode(padded);
  return std::string(bytes.begin(), bytes.end());
}

std::string StringExtensions::CompressString(std::string_view text) {
  // This also keeps the size within the 32-bit fields used below, zlib's avail_in and the length
  // prefix.
  if (text.size() > static_cast<size_t>(kMaxDecompressedBytes)) throw std::invalid_argument("text too large to compress");
  z_stream zs{};
  // 15 + 16: a gzip wrapper rather than a bare zlib stream.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: could not start compression");
  // deflateBound gives the worst case for this stream's settings, so it is asked after
  // deflateInit2, and the single Z_FINISH call has room for the whole output.
  std::vector<uint8_t> out(4 + deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data() + 4;
  zs.avail_out = static_cast<uInt>(out.size() - 4);
  const int rc = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  // Ended before the result is tested, so that the throw below does not leak zlib's state.
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
  out.resize(4 + written);
  const auto n = static_cast<uint32_t>(text.size());
  // Lowest byte first: a length of 300 is stored as 44, 1, 0, 0.
  for (int k = 0; k < 4; ++k) out[static_cast<size_t>(k)] = static_cast<uint8_t>(n >> (8 * k));
  return Base64::Encode(out);
}

std::string StringExtensions::DecompressString(std::string_view text) {
  std::vector<uint8_t> bytes = Base64::Decode(text);
  if (bytes.size() < 4) throw std::invalid_argument("compressed text: no length prefix");
  // The signed cast turns a prefix with its top bit set into a negative length, which the next
  // check refuses.
  const auto length = static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                           uint32_t{bytes[3]} << 24);
  // The prefix comes with the data: a hostile one must not size the buffer.
  if (length < 0 || length > kMaxDecompressedBytes)
    throw std::invalid_argument("compressed text: implausible length " + std::to_string(length));

  // Deflate packs at most about 1032 to 1: a longer declared text cannot come from these bytes,
  // so neither the prefix nor the stream may make us hold more than that.
  constexpr size_t kMaxRatio = 1032;
  const size_t packed = bytes.size() - 4;
  // For 100 packed bytes the cap is 100 * 1032 + 64 = 103264, or the declared length if that is
  // smaller.
  const size_t limit = std::min(static_cast<size_t>(length), packed * kMaxRatio + 64);

  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) throw std::runtime_error("gzip: could not start decompression");
  std::string out;
  zs.next_in = bytes.data() + 4;
  zs.avail_in = static_cast<uInt>(packed);
  int rc = Z_OK;
  // The buffer grows as the stream inflates; one spare byte past the limit shows a longer stream.
  while (rc == Z_OK) {
    // True on the first pass too, when the buffer is empty. It then doubles from 4096 up to limit
    // + 1; once that is full, the break leaves rc at Z_OK, which is refused after the loop.
    if (zs.total_out >= out.size()) {
      if (out.size() > limit) break;
      out.resize(std::min(std::max<size_t>(out.size() * 2, 4096), limit + 1));
    }
    // Set again on each pass because resize may have moved the buffer; total_out is the offset
    // that stays valid.
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
    zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_BUF_ERROR && zs.avail_out != 0) break;  // the input ran out mid-stream
    // With the output full, the error only means that more room is needed, so the loop goes on and
    // grows the buffer.
    if (rc == Z_BUF_ERROR) rc = Z_OK;
  }
  const size_t produced = zs.total_out;
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::invalid_argument("compressed text: not a complete gzip stream of that length");
  if (produced != static_cast<size_t>(length))
    throw std::invalid_argument("compressed text: length prefix does not match the data");
  // Cuts off the unused tail left by growing the buffer in steps.
  out.resize(produced);
  return out;
}

std::string StringExtensions::ArabicReverseText(std::string_view text) {
  if (text.empty()) return std::string(text);
  std::u32string chars = Utf8ToUtf32(std::string(text));
  std::reverse(chars.begin(), chars.end());
  return Utf32ToUtf8(chars);
}

// Reversing all characters also reverses the line order, so the lines are swapped beforehand to
// cancel that: "ab\ncd" becomes "cd\nab" and then "ba\ndc". Shaping comes before the reversal
// because letter forms depend on neighbours in reading order.
std::string StringExtensions::FixArabicString(std::string_view input) {
  std::string lines(input);
  if (lines.find('\n') != std::string::npos) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= lines.size()) {
      size_t end = lines.find('\n', start);
      if (end == std::string::npos) end = lines.size();
      // Empty lines are dropped, so "a\n\nb" comes out as two lines.
      if (end > start) parts.push_back(lines.substr(start, end - start));
      start = end + 1;
    }
    std::reverse(parts.begin(), parts.end());
    lines.clear();
    for (size_t i = 0; i < parts.size(); ++i) lines += (i ? "\n" : "") + parts[i];
  }

  std::u32string text = ArabicShaper::Shape(Utf8ToUtf32(lines));
  std::reverse(text.begin(), text.end());

  if (text.find(U'<') != std::u32string::npos && text.find(U'>') != std::u32string::npos) {
    // Positions are looked up in this unchanged copy; they stay valid for text because reversing a
    // run keeps its length.
    const std::u32string copy = text;
    for (size_t i = 0; i < copy.size(); ++i) {
      if (copy[i] != U'<') continue;
      const size_t close = copy.find(U'>', i + 1);
      // A "<" with no ">" after it, or an empty run, has nothing to turn.
      if (close == std::u32string::npos || close == i + 1) continue;
      // Only the run at this place: turning every equal run would undo a repeated one.
      std::reverse(text.begin() + static_cast<std::ptrdiff_t>(i + 1), text.begin() + static_cast<std::ptrdiff_t>(close));
      i = close - 1;
    }
  }

  // The full reversal turned "{0}" into "}0{"; this puts it back so that the placeholder can still
  // be filled in.
  ReplaceAll(text, U"}0{", U"{0}");
  ReplaceAll(text, U"\u060C0{}", U"{0}\u060C");
  return Utf32ToUtf8(text);
}

}  // namespace core

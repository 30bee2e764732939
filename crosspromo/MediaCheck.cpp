/*
 * Judges bytes by the extension of the path they are meant for and returns the reason they fail,
 * or an empty string. Images are proved by decoding them; for a video only the chain of top-level
 * boxes is walked.
 */
#include "crosspromo/MediaCheck.h"

#include "engine/Texture2D.h"

namespace plexa {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

uint64_t BigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
  uint64_t v = 0;
  for (size_t i = 0; i < count; ++i) v = v << 8 | bytes[at + i];
  return v;
}

std::string Mp4Problem(std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || std::string_view(reinterpret_cast<const char*>(bytes.data()) + 4, 4) != "ftyp")
    return "not an MP4 video: it does not start with an \"ftyp\" box";
  // The top-level boxes declare their sizes; a cut copy ends inside the last one.
  size_t at = 0;
  // With boxes of 24 and 76 bytes, a 100-byte file ends at exactly 100 and passes. Cut to 90
  // bytes, the second box finds 66 left, less than its 76, and is reported.
  while (at < bytes.size()) {
    const size_t left = bytes.size() - at;
    if (left < 8) return "cut short: " + std::to_string(left) + " bytes after the last box";
    const std::string type(reinterpret_cast<const char*>(bytes.data()) + at + 4, 4);
    uint64_t size = BigEndian(bytes, at, 4);
    size_t header = 8;
    // A size of 1 means the real length is in the 8 bytes after the type, so the header grows to
    // 16.
    if (size == 1) {
      if (left < 16) return "cut short inside the header of box \"" + type + "\"";
      size = BigEndian(bytes, at + 8, 8);
      header = 16;
    } else if (size == 0) {
      size = left;  // the last box runs to the end of the file
    }
    // Without this, a 64-bit length of 0 would leave the position where it is and the loop would
    // never end.
    if (size < header) return "box \"" + type + "\" declares " + std::to_string(size) + " bytes";
    // Compared in 64 bits before the cast below, so a huge length cannot wrap the position.
    if (size > left)
      return "shorter than it declares: box \"" + type + "\" declares " + std::to_string(size) + " bytes, " +
             std::to_string(left) + " are there";
    at += static_cast<size_t>(size);
  }
  return {};
}

}  // namespace

std::string MediaCheck::Problem(std::string_view path, std::span<const uint8_t> bytes) {
  if (bytes.empty()) return "empty";
  if (EndsWith(path, ".png") || EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) {
    engine::Texture2D texture(2, 2);
    if (!texture.LoadImage(bytes))
      return "not a whole PNG or JPEG image of at most " + std::to_string(engine::Texture2D::MaxSize) +
             " pixels a side";
    return {};
  }
  if (EndsWith(path, ".mp4")) return Mp4Problem(bytes);
  return {};
}

}  // namespace plexa

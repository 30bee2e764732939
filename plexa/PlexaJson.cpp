/*
 * Supplies the part of the JSON reader that needs no templates. ParseObject turns the text into
 * one root object; the header's templates then walk it and call the scalar readers here with the
 * path of the value at hand. A misfit ends in Fail, which throws ReadError, and PlexaJson::Read
 * turns that into an empty result.
 */
#include "plexa/PlexaJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plexa::json_detail {

void Fail(const std::string& path, const std::string& what) {
  throw ReadError((path.empty() ? std::string("document") : path) + ": " + what);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Builds the path shown in errors: "a" and "b" give "a.b", while a key of the root stands alone
// without a leading dot.
std::string Child(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

Json ParseObject(std::string_view text) {
  // Files saved by some editors start with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Exceptions are off because PlexaJson::Read catches only ReadError; bad syntax comes back as a
  // discarded value and is reported through Fail.
  Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) Fail("", "not valid JSON");
  if (!j.is_object()) Fail("", "expected an object");
  return j;
}

int64_t ReadInteger(const Json& j, const std::string& path, int64_t min, int64_t max) {
  int64_t v = 0;
  // This test comes first because is_number_integer is true for unsigned numbers too, and a value
  // of 2^63 or more would turn negative as int64_t.
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) Fail(path, "number out of range");
    v = static_cast<int64_t>(u);
  } else if (j.is_number_integer()) {
    v = j.get<int64_t>();
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // 3.0 reads as 3, but 3.5 fails. The range is tested before the cast, since casting a double
    // that does not fit is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
      Fail(path, "expected a whole number");
    v = static_cast<int64_t>(d);
  } else {
    Fail(path, "expected a number");
  }
  if (v < min || v > max) Fail(path, "number out of range");
  return v;
}

// Null fails here, unlike in the readers below; an optional string handles null before it calls
// this.
void Read(const Json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) Fail(path, "expected a string");
  out = j.get<std::string>();
}

void Read(const Json& j, bool& out, const std::string& path) {
  if (j.is_null()) {
    out = false;
    return;
  }
  if (!j.is_boolean()) Fail(path, "expected true or false");
  out = j.get<bool>();
}

void Read(const Json& j, int32_t& out, const std::string& path) {
  out = j.is_null() ? 0
                    : static_cast<int32_t>(ReadInteger(j, path, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
}

void Read(const Json& j, uint32_t& out, const std::string& path) {
  out = j.is_null() ? 0 : static_cast<uint32_t>(ReadInteger(j, path, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace plexa::json_detail

#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Bytes of an outside text a log line keeps.
inline constexpr size_t kLogExcerptBytes = 300;

/// A text that came from outside (an answer, an SDK's error text) as a log line may hold it:
/// the text itself when short, else its first `keep` bytes (never half a character) and its
/// full length. The log cuts any line past a few kilobytes the same way, so no text can flood
/// the lines it keeps.
std::string LogExcerpt(std::string_view text, size_t keep = kLogExcerptBytes);

}  // namespace engine

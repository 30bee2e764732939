#pragma once
#include <string>
#include <string_view>

namespace delivery {

/// The format with its "{0}" replaced by the value.
inline std::string PathFormat(std::string_view format, std::string_view value) {
  std::string out(format);
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace delivery

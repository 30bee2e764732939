#pragma once
#include <string_view>

namespace services {

/// Where a gate would appear: the gate popup or the cross-promotion canvas.
enum class ParentalControlShowMode { Popup = 0, Plexa = 1 };

inline std::string_view ToString(ParentalControlShowMode mode) {
  return mode == ParentalControlShowMode::Plexa ? "Plexa" : "Popup";
}

}  // namespace services

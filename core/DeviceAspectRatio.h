#pragma once

namespace core {

/// The standard screen shapes, by long side over short side.
enum class DeviceAspectRatio {
  none = 0,
  ratio_4x3 = 1,
  ratio_3x2 = 2,
  ratio_16x10 = 3,
  ratio_16x9 = 4,
  ratio_2x1 = 5,
  ratio_217x100 = 6,
};

}  // namespace core

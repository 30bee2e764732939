#pragma once
#include <string>

namespace core {

/// Which resolution of the pictures the app uses. The names are also the atlas assets' endings.
enum class GraphicPlatform {
  x1 = 0,  ///< normal sprites, small screens
  x2 = 1,  ///< double-resolution sprites, large screens
};

inline const char* GraphicPlatformName(GraphicPlatform p) { return p == GraphicPlatform::x2 ? "x2" : "x1"; }

}  // namespace core

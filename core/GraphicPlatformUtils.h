#pragma once
#include <string>

#include "core/GraphicPlatform.h"

namespace core {

class GraphicPlatformUtils {
 public:
  /// "Menu" or "Menu.x1" for x2 gives "Menu.x2"; an unknown ending stays ("Menu.x3.x2").
  static std::string GetAtlasName(const std::string& atlasName, GraphicPlatform graphicPlatform);
};

}  // namespace core

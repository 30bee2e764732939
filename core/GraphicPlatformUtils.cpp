/*
 * Strips one known resolution ending from an atlas name, if present, and appends the requested
 * one.
 */
#include "core/GraphicPlatformUtils.h"

namespace core {

std::string GraphicPlatformUtils::GetAtlasName(const std::string& atlasName, GraphicPlatform graphicPlatform) {
  std::string name = atlasName;
  for (GraphicPlatform p : {GraphicPlatform::x1, GraphicPlatform::x2}) {
    std::string ending = std::string(".") + GraphicPlatformName(p);
    if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      name.resize(name.size() - ending.size());
      // Only one ending is removed: "Menu.x2.x1" for x2 becomes "Menu.x2.x2".
      break;
    }
  }
  return name + "." + GraphicPlatformName(graphicPlatform);
}

}  // namespace core

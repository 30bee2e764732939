/*
 * Looks layers up both ways in one constant table by linear scan; names must match exactly, so
 * "Tutorial" gives 8 but "tutorial" gives -1.
 */
#include "engine/LayerMask.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 3> kLayers{{
    {"Default", LayerMask::kDefault},
    {"Ignore Raycast", LayerMask::kIgnoreRaycast},
    {"Tutorial", LayerMask::kTutorial},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [n, layer] : kLayers)
    if (n == name) return layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& [n, l] : kLayers)
    if (l == layer) return std::string(n);
  return {};
}

}  // namespace engine

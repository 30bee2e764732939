#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The render and physics layers the project defines, by name.
class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kTutorial = 8;

  /// The layer's number; -1 for a name the project does not define.
  static int NameToLayer(std::string_view name);
  /// The layer's name; empty for a number without one.
  static std::string LayerToName(int layer);
};

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::autoplay {

/// What the player can see: objects by name, and whether a finger would reach a button.
class Screen {
 public:
  /// The live, active objects of that name (a template's copies too), in creation order.
  static std::vector<engine::GameObject*> Find(engine::World& world, const std::string& name);
  /// The first live, active object of that name.
  static engine::GameObject* FindFirst(engine::World& world, const std::string& name);
  /// The screen point of the object's centre (collider centre when it has one), through the
  /// camera that shows it; empty when no camera does.
  static std::optional<engine::Vector2> PointOf(const engine::GameObject& object);
  /// Where a touch would press the object's button now: touch input on, the button's item
  /// enabled, its collider on and nothing in front of it.
  static std::optional<engine::Vector2> Reachable(const engine::GameObject& object);
};

}  // namespace app::autoplay

#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app::autoplay {

/// What the player can see in one frame: the live, active objects, by name, and whether a finger
/// would reach a button. Taken once a frame and read by every strategy: nothing changes the world
/// while they look (their touches wait in the input queue for the next frame).
class Screen {
 public:
  Screen() = default;
  explicit Screen(engine::World& world) { Look(world); }

  /// Takes in the world as it stands now. The lists keep their room from one frame to the next,
  /// and stand as they are when no object came, went, turned on or off, changed parent or name.
  void Look(engine::World& world);
  /// The world last looked at.
  engine::World& world() const { return *_world; }
  /// A scene change is under way: the load screen covers the view, or the next scene is on its
  /// way and the old one no longer answers. No touch lands until it is over.
  bool Loading() const { return _loading; }

  /// The live, active objects of that name (a template's copies too), in creation order.
  std::vector<engine::GameObject*> Find(std::string_view name) const;
  /// The first live, active object of that name (or a template's copy).
  engine::GameObject* FindFirst(std::string_view name) const;
  /// The live, active objects named exactly one of `names` (no copies), in creation order.
  std::vector<engine::GameObject*> FindExactly(std::initializer_list<std::string_view> names) const;
  /// The live, active objects whose names start with `prefix`, in creation order.
  std::vector<engine::GameObject*> FindPrefixed(std::string_view prefix) const;
  /// The live, active objects for which `pred` holds, in creation order. `pred` is asked
  /// first: the hierarchy's active flags cost more.
  template <class Pred>
  std::vector<engine::GameObject*> Where(Pred pred) const {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < _live.size(); ++i)
      if (pred(*_live[i]) && Shown(i)) out.push_back(_live[i]);
    return out;
  }

  /// The screen point of the object's centre (collider centre when it has one), through the
  /// camera that shows it; empty when no camera does.
  static std::optional<engine::Vector2> PointOf(const engine::GameObject& object);
  /// Where a touch would press the object's button now: touch input on, the button's item
  /// enabled, its collider on, on the screen and nothing in front of it.
  static std::optional<engine::Vector2> Reachable(const engine::GameObject& object);
  /// The point lies on the screen, where a finger can touch.
  static bool OnScreen(engine::Vector2 point);

 private:
  enum class Active : uint8_t { Unknown, Yes, No };
  /// Whether the object at that place in `_live` is active in its hierarchy, worked out once a frame.
  bool Shown(size_t place) const;
  /// The objects of one name, by place in `_live`, in creation order.
  struct Named {
    std::vector<size_t> plain;   // named so
    std::vector<size_t> copies;  // a template's copies: the name and "(Clone)"
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  /// The objects of that name; null when none has it.
  const Named* Of(std::string_view name) const;
  Named& File(std::string_view name);
  std::vector<engine::GameObject*> At(const std::vector<size_t>& places) const;

  /// Files every object of the world anew.
  void Index(engine::World& world);

  engine::World* _world = nullptr;
  bool _loading = false;
  uint64_t _changes = 0;  // the world's object changes at the last index
  std::vector<engine::GameObject*> _live;  // in creation order
  mutable std::vector<Active> _active;     // by place in `_live`
  // Every name seen keeps its entry (and its lists' room); those filled at the last index are
  // emptied at the next.
  std::unordered_map<std::string, Named, NameHash, std::equal_to<>> _byName;
  std::vector<Named*> _filedNames;
  // Places in `_live` by the first letter of the name, for prefixes.
  std::array<std::vector<size_t>, 256> _byInitial;
};

}  // namespace app::autoplay

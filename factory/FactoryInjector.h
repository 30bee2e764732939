#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace engine {
class Collider;
}
namespace kit {
class Sprite;
}

namespace factory {

/// The filling injector tool ("Injector"). Its fruit icon's sprite id is the filling's colour id.
class FactoryInjector : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _injector;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<kit::Sprite> _liquid;
  engine::Ref<kit::Sprite> _fruitIcon;
  engine::Ref<engine::GameObject> _pusher;

  engine::GameObject* Injector() const { return _injector.get(); }
  engine::Collider* Collider() const { return _collider.get(); }
  kit::Sprite* Liquid() const { return _liquid.get(); }
  kit::Sprite* FruitIcon() const { return _fruitIcon.get(); }
  engine::GameObject* Pusher() const { return _pusher.get(); }
};

}  // namespace factory

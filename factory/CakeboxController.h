#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"

namespace kit {
class Sprite;
}

namespace factory {

/// Names the parts of the cake box, and keeps the one finished box that travels from the
/// factory to the delivery run.
class CakeboxController : public core::BaseSceneBehaviour {
 public:
  static constexpr int RibbonSortingOrder = 3;
  static constexpr int PatternSortingOrder = 2;

  engine::Ref<engine::GameObject> _boxTop;
  engine::Ref<engine::GameObject> _boxBottom;
  engine::Ref<engine::GameObject> _cake;
  engine::Ref<kit::Sprite> _ribbon;
  engine::Ref<kit::Sprite> _pattern;

  /// The finished box of the last factory run: null before the first run of the app and
  /// once the box has been destroyed.
  static CakeboxController* CakeBoxController() { return _cakeBoxController->get(); }
  static void SetCakeBoxController(CakeboxController* box) { *_cakeBoxController = box; }

  engine::GameObject* BoxTop() const { return _boxTop.get(); }
  void SetBoxTop(engine::GameObject* o) { _boxTop = o; }
  engine::GameObject* BoxBottom() const { return _boxBottom.get(); }
  void SetBoxBottom(engine::GameObject* o) { _boxBottom = o; }
  engine::GameObject* Cake() const { return _cake.get(); }
  void SetCake(engine::GameObject* o) { _cake = o; }

  /// On a new parent, the ribbon draws over the pattern and both over the box.
  void SetOrderingInLayers();

 private:
  inline static engine::RunLocal<engine::Ref<CakeboxController>> _cakeBoxController;
};

}  // namespace factory

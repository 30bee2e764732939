#pragma once
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "factory/FactoryCakeGlaze.h"

namespace engine {
class MeshCollider;
}
namespace kit {
class Sprite;
}

namespace factory {

/// The look of one cake form: dough-coloured sprites, filling, glaze layers, strews and the
/// places decor goes. The cake on the line and the order previews draw their forms with it.
class FactoryCakeForm : public core::BaseSceneBehaviour {
 public:
  std::vector<engine::Ref<kit::Sprite>> _coloredSprites;
  /// Marks the injection point of the filling phase.
  engine::Ref<kit::Sprite> _inject;
  engine::Ref<kit::Sprite> _filling;
  /// Bottom first; as many as the form's row in the form table counts.
  std::vector<FactoryCakeGlaze> _glazes;
  std::vector<engine::Ref<kit::Sprite>> _strews;
  /// Parent of decor pieces placed on the cake.
  engine::Ref<engine::GameObject> _decorParent;
  /// The form's outline for touches and drops.
  engine::Ref<engine::MeshCollider> _collider;
  /// Where the cake object hangs once formed.
  engine::Ref<engine::GameObject> _colliderRoot;
  /// The scale the baking phase gives the cake inside the furnace.
  engine::Vector3 _furnaceScale{1, 1, 1};
  /// Anchors for decor pieces on an order preview; each takes one piece.
  std::vector<engine::Ref<engine::GameObject>> _decorPreviewWp;

  // The property below shares its name with the container's injection hook.
  using core::BaseSceneBehaviour::Inject;
  kit::Sprite* Inject() const { return _inject.get(); }
  std::vector<FactoryCakeGlaze>& Glazes() { return _glazes; }
  engine::GameObject* DecorParent() const { return _decorParent.get(); }
  engine::MeshCollider* Collider() const { return _collider.get(); }
  engine::GameObject* ColliderRoot() const { return _colliderRoot.get(); }
  engine::Vector3 FurnaceScale() const { return _furnaceScale; }

  /// Every dough-coloured sprite tweens to the colour (0: at once).
  void SetDoughColor(engine::Color color, float time);
  void SetFillingColor(engine::Color color, float time);
  /// A layer the form lacks is skipped with a log line.
  void SetGlazeLayerColor(int layerId, engine::Color color, float time);
  /// Each strew sprite takes one of the strew's sprite ids at random and fades in.
  void ShowStrew(int strewId, float time);
  void HideStrew(float time);
  /// Puts a preview's decor piece on a free anchor drawn at random, collider off. With no
  /// free anchor left it sits at the decor parent (logged).
  void AddPreviewDecor(engine::Transform& decor);
  void SetNearPosition(int index);
  void ReturnStartPosition(int index);

 private:
  FactoryCakeGlaze* Layer(int index);
};

}  // namespace factory

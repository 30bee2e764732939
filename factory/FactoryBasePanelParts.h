#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryGamePhase.h"
#include "ui/AbstractDragAndDropItem.h"

namespace kit {
class Sprite;
}
namespace ui {
class PopupManager;
}

namespace factory {

/// Base of the panels' drag items: an item of one phase that the cake takes only during
/// that phase. It comes to the front while dragged and returns to where it was made.
class FactoryBasePanelParts : public ui::AbstractDragAndDropItem<FactoryGamePhase, FactoryCake> {
 public:
  /// The phase the item belongs to.
  FactoryGamePhase _gamePhase = FactoryGamePhase::doughCooking;
  /// Fades while the item is dragged; may be unset.
  engine::Ref<kit::Sprite> _shadow;

  static constexpr float ShadowFadeTime = 0.05f;
  static constexpr float DragZ = -1;

  void Inject(di::Container& c) override;
  void Awake() override;

  FactoryGamePhase _id() const override { return _gamePhase; }

 protected:
  FactoryBasePanelParts() = default;

  void StartDrag() override;
  engine::Vector3 GetOriginPos() const override { return _startPos; }
  void OnTargetPlace(FactoryCake&) override {}
  void GoToOriginPosEnd() override;

  engine::Ref<ui::PopupManager> _popupManager;
  engine::Vector3 _startPos{};
};

}  // namespace factory

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Collider;
}
namespace kit {
class UIItem;
class DragItem;
class PressEffectItem;
}  // namespace kit

namespace ui {

/// Base of every touch target: turns the down, click and release of the toolkit's clickable
/// item on the same object into Presed, Action and Released. Whether touches arrive at all is
/// up to the toolkit's global input switch. Subclasses that override the creation, enable or
/// disable hook call this class's hook too.
class AbstractToucheObject : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The object's collider, looked up on first use.
  engine::Collider* Collider();
  /// Makes the target touchable or not without changing its availability.
  void SetColliderState(bool state);
  /// While false the three touch hooks do nothing; the press-effect and drag items
  /// of the object and its children follow the same switch.
  void SetAvailability(bool state);
  bool Availability() const { return _availability; }

 protected:
  AbstractToucheObject() = default;

  virtual void Presed() = 0;
  virtual void Action() = 0;
  virtual void Released() = 0;

 private:
  void OnDown();
  void OnClick();
  void OnRelease();

  engine::Ref<kit::UIItem> _uiItem;
  std::vector<engine::Ref<kit::PressEffectItem>> _tweenItems;
  std::vector<engine::Ref<kit::DragItem>> _dragItems;
  bool _availability = true;
  engine::Ref<engine::Collider> _collider;
  engine::Connections _itemEvents;
};

}  // namespace ui

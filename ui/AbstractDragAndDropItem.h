#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "physics/Physics.h"
#include "tween/Shortcuts.h"
#include "ui/AbstractDragAndDropTarget.h"
#include "ui/AbstractDragItem.h"
#include "ui/DragAndDropConsts.h"

namespace ui {

/// A drag item that, when released, looks for a target of type U under it that takes its
/// id. Found, the item stays disabled and OnTargetPlace runs; not found, it flies back to
/// GetOriginPos in 0.5 s and can be grabbed again only once it has arrived.
template <class T, class U>
class AbstractDragAndDropItem : public AbstractDragItem {
 public:
  /// The item's id; targets take or refuse it.
  virtual T _id() const { return T{}; }

 protected:
  AbstractDragAndDropItem() = default;

  void StartDrag() override {}
  void EndDrag() override {
    SetDragEnabled(false);
    if (FindTarget()) return;
    GoToOriginPos();
    SoundWrongPlace();
  }

  virtual void SoundWrongPlace() {}

  virtual void GoToOriginPos() {
    GoToOriginPosStart();
    // The tween ends with the object, so a destroyed item never re-enables itself.
    tween::LocalMove(transform(), GetOriginPos(), DragAndDropConsts::ReturnTime).OnComplete([this] {
      SetDragEnabled(true);
      GoToOriginPosEnd();
    });
  }

  /// The local position to return to.
  virtual engine::Vector3 GetOriginPos() const { return {}; }

  /// Sweeps a sphere from the cast point along the view axis; the first hit object holding a
  /// U that takes the id (the first such U on it) gets the item.
  virtual bool FindTarget() {
    const T id = _id();
    auto hits = engine::Physics::SphereCastAll(GetCastPoint(), DragAndDropConsts::CastRadius, {0, 0, 1},
                                               engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers);
    for (const auto& hit : hits)
      for (U* target : hit.gameObject().template GetComponents<U>())
        if (target->Compare(id)) {
          OnTargetPlace(*target);
          return true;
        }
    return false;
  }

  virtual engine::Vector3 GetCastPoint() const { return transform().position(); }
  virtual void OnTargetPlace(U& target) = 0;
  virtual void GoToOriginPosStart() {}
  virtual void GoToOriginPosEnd() {}
};

}  // namespace ui

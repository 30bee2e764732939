#pragma once
#include <cstdint>

#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/Input.h"
#include "physics/Physics.h"
#include "tween/Shortcuts.h"
#include "ui/AbstractDragAndDropTarget.h"
#include "ui/DragAndDropConsts.h"

namespace ui {

/// A stand-alone item on the toolkit's UI item of its object that follows the touch itself.
/// Released near its origin it counts as a tap (OnClick); elsewhere it looks for a target
/// of type U that takes its id, and flies back when there is none.
template <class T, class U>
class AbstractDragAndClickItem : public core::BaseSceneBehaviour {
 public:
  /// How far towards the camera the item comes while dragged.
  float _zOffsetOnStartDrag = 10;
  /// World offset from the finger to the item, taken at the press.
  engine::Vector3 offset{};

  /// Released closer than this (local x and y) to the origin, the press is a tap.
  static constexpr float ClickDistance = 0.5f;
  /// How far the target search reaches.
  static constexpr float CastDistance = 500;

  void Start() override { _originPos = transform().localPosition(); }

  void OnEnable() override {
    if (kit::UIItem* item = gameObject().template GetComponent<kit::UIItem>()) {
      _itemEvents += item->OnDown().Subscribe([this] { OnPress(); });
      _itemEvents += item->OnRelease().Subscribe([this] { OnRelease(); });
    }
  }

  void OnDisable() override {
    _itemEvents.Clear();
    if (_dragInProgress) {
      StopFollowing();
      _dragInProgress = false;
    }
  }

  engine::BoxCollider* Collider() {
    if (!_collider) _collider = gameObject().template GetComponent<engine::BoxCollider>();
    return _collider.get();
  }
  bool DragEnabled() const { return _dragEnabled; }
  void SetDragEnabled(bool value) { _dragEnabled = value; }
  bool DragInProgress() const { return _dragInProgress; }

  /// Ends a drag in progress as a release would.
  void InterruptDrag() {
    if (_dragInProgress) OnRelease();
  }

  virtual T _id() const { return T{}; }
  virtual U* _target() const { return nullptr; }
  virtual engine::Vector3 OriginPos() const { return _originPos; }

 protected:
  AbstractDragAndClickItem() = default;

  virtual void OnTargetPlace(U&) {}
  virtual void OnTargetPlaceFailed() { GoToOriginPos(); }
  virtual void GoToOriginPosStart() {}
  virtual void GoToOriginPosEnd() {
    if (_dragInProgress) return;
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, _originPos.z});
  }
  virtual void OnStartDrag() {
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, _originPos.z - _zOffsetOnStartDrag});
  }
  virtual void OnEndDrag() {}

  virtual void OnClick() {
    U* target = _target();
    if (target && target->gameObject().activeInHierarchy()) {
      if (target->Compare(_id())) {
        OnTargetPlace(*target);
        return;
      }
      OnTargetPlaceFailed();
    }
    if (_dragEnabled) GoToOriginPos();
  }

  /// The touch turned into a world point at the item's depth, plus the grab offset.
  virtual engine::Vector3 CalculateNewPos() {
    const auto touches = engine::Input::touches();
    if (!touches.empty()) _screenPoint = touches.front().position;
    engine::Camera* camera = _camera.get();
    if (!camera) return transform().position();
    engine::Vector3 forward = camera->transform().rotation() * engine::Vector3::forward();
    float depth = engine::Vector3::Dot(transform().position() - camera->transform().position(), forward);
    return camera->ScreenToWorldPoint({_screenPoint.x, _screenPoint.y, depth}) + offset;
  }

  virtual void GoToOriginPos() {
    GoToOriginPosStart();
    tween::Kill(transform());
    const float z = transform().localPosition().z;
    tween::LocalMove(transform(), {_originPos.x, _originPos.y, z}, DragAndDropConsts::ReturnTime).OnComplete([this] {
      GoToOriginPosEnd();
    });
  }

  /// The engine's default layer only.
  virtual uint32_t GetLayerMask() const { return 1; }
  virtual engine::Vector3 GetCastPoint() const { return transform().position(); }

 private:
  void OnPress() {
    if (!_dragEnabled) {
      engine::Log::Info("drag restricted");
      return;
    }
    if (!_dragInProgress) {
      kit::UIItem* item = gameObject().template GetComponent<kit::UIItem>();
      _camera = item ? item->pressCamera() : nullptr;
      _follow = kit::UIInput::inputUpdated().Subscribe([this] { UpdateBtnPosition(); });
    }
    OnStartDrag();
    _dragInProgress = true;
    offset = {};
    offset = transform().position() - CalculateNewPos();
  }

  void OnRelease() {
    // Even when dragging was switched off mid-drag, the release ends the follow.
    const bool wasDragging = _dragInProgress;
    if (wasDragging) StopFollowing();
    _dragInProgress = false;
    if (!_dragEnabled) return;
    OnEndDrag();
    engine::Vector3 p = transform().localPosition();
    if (engine::Vector2::Distance({p.x, p.y}, {_originPos.x, _originPos.y}) < ClickDistance) {
      OnClick();
      return;
    }
    if (!FindTarget()) OnTargetPlaceFailed();
  }

  void UpdateBtnPosition() { transform().SetPosition(CalculateNewPos()); }

  void StopFollowing() {
    _follow.Disconnect();
    _camera.reset();
  }

  bool FindTarget() {
    const T id = _id();
    for (const auto& hit : engine::Physics::SphereCastAll(GetCastPoint(), DragAndDropConsts::CastRadius, {0, 0, 1},
                                                          CastDistance, GetLayerMask())) {
      U* target = hit.gameObject().template GetComponent<U>();
      if (target && target->Compare(id)) {
        OnTargetPlace(*target);
        return true;
      }
    }
    return false;
  }

  engine::Ref<engine::BoxCollider> _collider;
  engine::Vector3 _originPos{};
  bool _dragEnabled = true;
  bool _dragInProgress = false;
  engine::Ref<engine::Camera> _camera;
  engine::Vector2 _screenPoint{};
  engine::Connection _follow;
  engine::Connections _itemEvents;
};

}  // namespace ui

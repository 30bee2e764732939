#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "media/Animator.h"

namespace ui {
class PopupManager;
class SoundManager;
}  // namespace ui

namespace delivery {

class ParallaxController;
class RunnerObstacle;

/// The flyer: moves right at a steady speed, rises while the player holds (a finger, the
/// mouse button or Space) and sinks otherwise, between two limits. A hit freezes it for 2 s;
/// an open popup freezes it while it is open.
class RunnerPlayerController : public engine::Behaviour {
 public:
  static constexpr const char* CollisionSound = "game zumbel collision";
  static constexpr const char* CarefulVoice = "v_t_obstaclesCareful";
  static constexpr const char* TutorVoice = "v_tapOnGreenButtonToFlyUp";
  static constexpr float FreezeTime = 2;
  static constexpr float TutorDelay = 6;
  static constexpr float LandingSpeed = 8;

  float movementSpeed = 5;
  float gravity = 5;
  engine::Ref<engine::GameObject> topRestriction;
  engine::Ref<engine::GameObject> bottomRestriction;
  engine::Ref<ParallaxController> parallaxController;
  bool movementDisabledByCollision = false;
  bool onlyForward = false;
  bool win = false;
  engine::Vector3 currentVelocity{};

  void Inject(di::Container& c) override;
  void FixedUpdate() override;

  engine::Animator* Animator() const { return _animator.get(); }
  void SetAnimator(engine::Animator* animator) { _animator = animator; }

  void Movement();
  void Collide(RunnerObstacle& snake);
  void EnableMovement() { movementDisabledByCollision = false; }
  void PlayTutorVoice();
  void SetOnlyForward() { onlyForward = true; }
  /// Glides into the window along a curve, plays "Win", flies on, then calls back.
  void MoveToWindow(engine::Transform& pivot, std::function<void()> callback);

 private:
  static bool Holding();

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<ui::PopupManager> _popupManager;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace delivery

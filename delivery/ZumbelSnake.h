#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "media/ParticleSystem.h"
#include "physics/Collider.h"

namespace ui {
class SoundManager;
}

namespace delivery {

/// The snake of an obstacle: a hit shakes it, blinks, shows its tongue and sends it off the course.
class ZumbelSnake : public core::BaseSceneBehaviour {
 public:
  static constexpr const char* SnakeCollisionSound = "game zumbel snakecollision";

  engine::Ref<engine::ParticleSystem> _collisionEfect;
  engine::Ref<engine::GameObject> _eyesClosed;
  engine::Ref<engine::GameObject> _eyesOpen;
  engine::Ref<engine::GameObject> _tongue;
  engine::Ref<engine::GameObject> _body;
  engine::Ref<engine::Collider> _collider;
  engine::Vector3 _tongueStartPos{-0.06f, -1.68f, 0.1f};
  engine::Vector3 _tongueEndPos{-0.06f, -0.24f, 0.1f};

  void Inject(di::Container& c) override;

  /// `time`: how long its retreat takes.
  void Smash(float time);

 private:
  engine::Routine SmashRoutine(float time);
  void Eyes(bool open);

  engine::Ref<ui::SoundManager> _soundManager;
};

}  // namespace delivery

#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace engine {
class Collider;
}
namespace kit {
class Sprite;
}
namespace ui {
class SoundManager;
}

namespace factory {

/// The first phase: a bowl rides in, nine ingredient uses fill it, a touch starts the mixer,
/// and a touch on the mixed dough, once the bowl has left, ends the phase. It ends by itself:
/// no next-step button, no guide, nothing recorded.
class FactoryGamePhaseDoughCooking : public FactoryGamePhaseBehavior {
 public:
  /// Receives the finished dough.
  engine::Ref<engine::GameObject> _objectsRoot;
  /// Rides on the conveyor.
  engine::Ref<engine::GameObject> _bowl;
  /// Moved only along its local y.
  engine::Ref<engine::GameObject> _mixer;
  std::vector<engine::Ref<kit::Sprite>> _mixerVanes;
  std::vector<engine::Ref<kit::Sprite>> _mixerVanes2;
  /// Off until the mixer is in place.
  engine::Ref<engine::Collider> _mixerCollider;
  /// Off until the bowl has left.
  engine::Ref<engine::Collider> _doughCollider;
  /// One is played as the phase starts.
  std::vector<std::string> _startVoices;
  /// The dough level inside the bowl.
  engine::Ref<kit::Sprite> _doughLayer;
  /// The pouring point above the bowl and the point inside it.
  engine::Ref<engine::GameObject> _topWp;
  engine::Ref<engine::GameObject> _bottomWp;

  static constexpr int TotalUsageCount = 9;
  static constexpr engine::Vector3 DoughLayerBottomPos{0, -2.4f, -0.1f};
  static constexpr engine::Vector3 DoughLayerTopPos{0, -0.35f, -0.1f};
  static constexpr float MixerShowY = 7.68f;
  static constexpr float MixerWorkY = 6.1f;
  static constexpr const char* MixerSound = "s_mixer";

  void Inject(di::Container& c) override;
  void OnDisable() override;

  engine::Transform* TopWp() const { return _topWp ? &_topWp->transform() : nullptr; }
  engine::Transform* BottomWp() const { return _bottomWp ? &_bottomWp->transform() : nullptr; }

  /// One ingredient use; the ninth brings the mixer.
  void Used();
  /// Conveyor rider: the bowl moves by frame time x speed x direction.
  void MoveBowl(float speed);
  /// Brings the mixer into place and then arms it.
  void ShowBlender();

  int UsageCount() const { return _usageCount; }

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  void Swype(engine::GameObject& obj, engine::Vector3 direction);
  void Click(engine::GameObject& obj);
  void SwypeDough(engine::GameObject& obj, engine::Vector3 direction);
  void ClickDough(engine::GameObject& obj);
  void ActMixer();
  void ActDough();
  engine::Routine LastStage();
  void SubscribeBowl();
  void PlaySfx(const std::string& key);

  engine::Ref<ui::SoundManager> _soundManager;
  int _usageCount = 0;
  int _direction = 1;
  bool _doughAvailable = false;
  bool _mixerShown = false;
  engine::Connection _bowlMove;
  engine::Connection _mixerDown;
  engine::Connection _mixerSwype;
  engine::Connection _doughDown;
  engine::Connection _doughSwype;
};

}  // namespace factory

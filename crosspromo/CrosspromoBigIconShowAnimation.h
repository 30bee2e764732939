#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace plexa {

/// The gift of the big icon view: it reacts to taps and opens onto the icon, the stars,
/// the download and the close button.
class CrosspromoBigIconShowAnimation : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<engine::Animator> _giftAnimator;
  engine::Ref<engine::ParticleSystem> _openFx;
  engine::Ref<engine::GameObject> _iconParent;
  std::vector<engine::Ref<engine::GameObject>> _stars;
  engine::Ref<engine::GameObject> _buttonDownload;
  engine::Ref<engine::GameObject> _buttonClose;

  void Reset();
  void GiftReact();
  void GiftOpen(std::function<void()> callback);

 private:
  engine::Routine Open(std::function<void()> callback);
  void StartPulse();

  tween::Sequence buttonSequence;
};

}  // namespace plexa

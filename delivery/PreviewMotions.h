#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace delivery {

/// The small motions the preview pictures share.
class PreviewMotions {
 public:
  /// Relative turn about z, linear.
  static tween::Tween Turn(engine::GameObject& go, float degrees, float time);
  static void Fade(engine::SpriteRenderer* sprite, float alpha, float time);
  /// A raised hand waves while the happy mouth shows, then goes down again.
  static engine::Routine HandWave(engine::Ref<engine::GameObject> hand, engine::Ref<engine::SpriteRenderer> mouth,
                                  engine::Ref<engine::SpriteRenderer> happyMouth, float raiseTime, float delay);
  /// Every hand waves with its mouth pair (2j, 2j + 1), the j-th after j + 0.7 s when staggered;
  /// nothing, logged once, when the mouths do not cover the hands.
  static void WaveHands(engine::Behaviour& owner, const std::vector<engine::Ref<engine::GameObject>>& hands,
                        const std::vector<engine::Ref<engine::SpriteRenderer>>& mouths, float raiseTime,
                        bool staggered, bool& logged);
  /// False, logged once per owner and motion, when a list is shorter than the motion needs.
  static bool HasEnough(size_t have, size_t need, const std::string& owner, const std::string& motion, bool& logged);
};

}  // namespace delivery

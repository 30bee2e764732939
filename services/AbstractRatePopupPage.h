#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}
namespace kit {
class Label;
}

namespace services {

/// A page of the page-based rate popup that fades and scales in and out.
class AbstractRatePopupPage : public engine::Behaviour {
 public:
  static constexpr float ShowHideTime = 0.4f;

  /// Set on the template.
  std::vector<engine::Ref<engine::GameObject>> _scaledObjects;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
  std::vector<engine::Ref<kit::Label>> _labels;

  engine::Routine Show();
  engine::Routine Hide();

 private:
  void Fade(float alpha, float time);
  void ScaleAll(float scale, float time, float delay);
};

}  // namespace services

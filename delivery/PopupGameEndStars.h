#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "kit/Sprite.h"

namespace delivery {

/// Reveals a popup's stars one after another.
class PopupGameEndStars : public engine::Behaviour {
 public:
  /// Authored at scale 0 and alpha 0.
  std::vector<engine::Ref<kit::Sprite>> _stars;
  /// Seconds per star; raised to 0.2 at the first reveal.
  float _showtime = 0.2f;

  void ShowStars(int starCount);

 private:
  engine::Routine ShowStarsRoutine(int starCount);
};

}  // namespace delivery

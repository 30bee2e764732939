#pragma once
#include "engine/Object.h"
#include "factory/DoughCookingIngredient.h"

namespace kit {
class Sprite;
}

namespace factory {

/// An egg: it cracks over the bowl and its yolk drops in.
class DoughCookingEggsDragObject : public DoughCookingIngredient {
 public:
  /// Shown on the panel.
  engine::Ref<kit::Sprite> _eggInCase;
  /// Shown while dragged.
  engine::Ref<kit::Sprite> _eggInDrag;
  engine::Ref<kit::Sprite> _eggCrashed;
  /// The yolk (spelled so).
  engine::Ref<kit::Sprite> _eggYelg;

  static constexpr const char* Sound = "s_eggCrack";

 protected:
  void StartDrag() override;
  void GoToOriginPosEnd() override;
  engine::Routine UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) override;

 private:
  void ShowInCase(bool inCase);
};

}  // namespace factory

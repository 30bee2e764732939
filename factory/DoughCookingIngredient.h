#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryBasePanelParts.h"

namespace ui {
class SoundManager;
}

namespace factory {

class FactoryGamePhaseDoughCooking;

/// What the three dough-cooking ingredients share: dragged towards the camera, dropped on the
/// cake they play their use into the bowl, and they come back to where they started.
class DoughCookingIngredient : public FactoryBasePanelParts {
 public:
  /// How far towards the camera a dragged ingredient comes.
  static constexpr float DragForward = 10;

  void Inject(di::Container& c) override;
  void Start() override;

 protected:
  DoughCookingIngredient() = default;

  void StartDrag() override;
  void OnTargetPlace(FactoryCake& target) override;
  void GoToOriginPosEnd() override;

  /// The use, from the drop into the bowl until the ingredient is gone.
  virtual engine::Routine UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) = 0;
  void PlaySfx(const char* key);

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Vector3 _originPos{};

 private:
  engine::Routine Use();
};

}  // namespace factory

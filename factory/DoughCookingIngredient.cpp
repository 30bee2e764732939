/*
 * Carries an ingredient through drag, drop and return, leaving the use itself to the subclass. A
 * drop starts a routine that looks up the running phase and waits on the subclass's animation.
 */
#include "factory/DoughCookingIngredient.h"

#include "di/Container.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhaseDoughCooking.h"
#include "ui/SoundManager.h"

namespace factory {

void DoughCookingIngredient::Inject(di::Container& c) {
  FactoryBasePanelParts::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

void DoughCookingIngredient::Start() { _originPos = transform().localPosition(); }

void DoughCookingIngredient::PlaySfx(const char* key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

void DoughCookingIngredient::StartDrag() {
  FactoryBasePanelParts::StartDrag();
  // The base has just set z to -1, so the ingredient ends at -11.
  transform().SetLocalPosition(transform().localPosition() - engine::Vector3{0, 0, DragForward});
}

void DoughCookingIngredient::OnTargetPlace(FactoryCake&) { StartRoutine(Use()); }

void DoughCookingIngredient::GoToOriginPosEnd() {
  FactoryBasePanelParts::GoToOriginPosEnd();
  // Overrides the place the base restored: this one was taken in Start, the base's in Awake.
  transform().SetLocalPosition(_originPos);
}

engine::Routine DoughCookingIngredient::Use() {
  auto* controller = FactoryGameConroller::Instance();
  auto* phase = controller ? controller->GetCurrentPhaseAs<FactoryGamePhaseDoughCooking>() : nullptr;
  if (!phase) co_return;
  co_await UsedAnimCoroutine(*phase);
}

}  // namespace factory

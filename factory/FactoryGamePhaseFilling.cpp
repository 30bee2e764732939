/*
 * Injects a coloured filling into the cake for each colour picked on the panel. OnEnter loads the
 * injector, runs the conveyor and then opens the choice; ChooseColor records the pick and starts
 * ShowInjector, which runs on into InjectionCoroutine and HideInjector. _isAnimated spans that
 * whole chain, so picks do not overlap and OnExit can wait for the last one. The marker on the
 * cake form shows where the injector goes.
 */
#include "factory/FactoryGamePhaseFilling.h"

#include "di/Container.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/FactoryInjector.h"
#include "factory/FillingStepData.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "physics/Collider.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

FactoryCakeForm* CakeForm() {
  FactoryCake* cake = FactoryCake::Instance();
  return cake ? cake->DoughForm() : nullptr;
}

// Null when there is no cake, form or marker, so each caller tests the result and goes on without
// it.
kit::Sprite* InjectMarker() {
  FactoryCakeForm* form = CakeForm();
  return form ? form->Inject() : nullptr;
}

void SetInjectorCollider(FactoryInjector* injector, bool on) {
  if (injector && injector->Collider()) injector->Collider()->SetEnabled(on);
}

}  // namespace

void FactoryGamePhaseFilling::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

engine::Routine FactoryGamePhaseFilling::OnEnter() {
  _injector = LoadTool<FactoryInjector>("Injector");
  _stepData = TakeStepData<FillingStepData>();
  kit::Sprite* marker = InjectMarker();
  if (_injector && _injector->Injector() && marker)
    _swypeTargetDirection = (marker->transform().position() - _injector->Injector()->transform().position()).normalized();

  if (FactoryConveyor* conveyor = FactoryConveyor::Instance()) {
    conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
    // One second at full speed after the start; with a StartStopTime of 0.5 the ride takes 0.5 + 1
    // + 0.5 = 2 s.
    co_await engine::WaitForSeconds(conveyor->StartStopTime() + 1);
    conveyor->StopMove();
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
  }

  // Switched on after the ride, and off again at the start of OnExit.
  if (kit::Sprite* m = InjectMarker()) m->gameObject().SetActive(true);
  if (_pickColorPanel)
    _chooseColor = _pickColorPanel->OnChooseColor().Subscribe([this](int colorId) { ChooseColor(colorId); });
  SetInjectorCollider(_injector.get(), true);
  ShowPanel();
  ShowGuide(true);
}

void FactoryGamePhaseFilling::ChooseColor(int colorId) {
  if (colorId == _currentColorId || _isAnimated) return;
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::filling, colorId);
  _currentColorId = colorId;
  // Set here and not in the routine's later steps, so a second pick is refused from this moment.
  // The waits of one run add up to 0.2 + 0.3 + 0.4 + 0.3 + 0.2 = 1.4 s.
  _isAnimated = true;
  StartRoutine(ShowInjector(colorId));
}

void FactoryGamePhaseFilling::MoveInjector(engine::Vector3 world, float time) {
  if (_injector && _injector->Injector()) tween::Move(_injector->Injector()->transform(), world, time);
}

engine::Routine FactoryGamePhaseFilling::ShowInjector(int colorId) {
  if (_isShowed) co_await HideInjector();
  if (_injector) {
    const FactoryColorData* color = FactoryGameConroller::ColorsDictionary().GetColor(_colorSet.Id(), colorId);
    // Liquid and fruit icon change before the injector moves in, so it arrives already showing the
    // picked colour.
    if (color && _injector->Liquid()) _injector->Liquid()->color = color->Color();
    if (_injector->FruitIcon()) _injector->FruitIcon()->SetSprite(colorId);
  }
  if (_injectorShowWp) MoveInjector(_injectorShowWp->transform().position(), 0.2f);
  co_await engine::WaitForSeconds(0.2);
  _isShowed = true;
  co_await InjectionCoroutine();
}

engine::Routine FactoryGamePhaseFilling::HideInjector() {
  _isShowed = false;
  if (_injectorHideWp) MoveInjector(_injectorHideWp->transform().position(), 0.2f);
  co_await engine::WaitForSeconds(0.2);
}

engine::Routine FactoryGamePhaseFilling::InjectionCoroutine() {
  SetGuideReaction(_stepData && _currentColorId == _stepData->ColorId);
  const FactoryColorData* color = FactoryGameConroller::ColorsDictionary().GetColor(_colorSet.Id(), _currentColorId);
  // Cleared once the guide check and the colour lookup have used it. From here _isAnimated alone
  // refuses picks, and after the run the same colour can be injected again.
  _currentColorId = -1;
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  kit::Sprite* marker = InjectMarker();
  if (marker && _injector && _injector->Injector()) {
    const engine::Vector3 target = marker->transform().position();
    const engine::Vector3 own = _injector->Injector()->transform().position();
    // Keeps the injector's own z, so its depth in the scene stays: a target of (2, 3, 0) and an
    // own z of -5 give (2, 3, -5).
    MoveInjector({target.x, target.y, own.z}, 0.2f);
  }
  if (marker) kit::AlphaTo(*marker, 1, 0.2f);
  // Outlasts the 0.2 s move, so the filling starts with the injector in place.
  co_await engine::WaitForSeconds(0.3);

  if (FactoryCakeForm* form = CakeForm(); form && color) form->SetFillingColor(color->Color(), 1);
  if (auto* cake = FactoryCake::Instance()) cake->Filling();
  // The 0.5 s push ends within the 0.4 s and 0.3 s waits below; the sound is cut after the first
  // of them.
  if (_injector && _injector->Pusher()) tween::LocalMoveY(_injector->Pusher()->transform(), PusherInjectY, 0.5f);
  if (_soundManager) _soundManager->PlaySfx(InjectorSound);
  co_await engine::WaitForSeconds(0.4);

  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, InjectorSound, 0);
  co_await engine::WaitForSeconds(0.3);

  if (kit::Sprite* m = InjectMarker()) kit::AlphaTo(*m, 0, 0.2f);
  co_await HideInjector();

  _isAnimated = false;
  // Put back by hand after HideInjector, ready for the next run. The push tween is over by now and
  // cannot overwrite the position, and no wait separates this from clearing _isAnimated, so no new
  // run gets in between.
  if (_injector && _injector->Pusher()) {
    engine::Transform& pusher = _injector->Pusher()->transform();
    engine::Vector3 p = pusher.localPosition();
    pusher.SetLocalPosition({p.x, PusherRestY, p.z});
  }
}

engine::Routine FactoryGamePhaseFilling::OnExit() {
  if (kit::Sprite* m = InjectMarker()) m->gameObject().SetActive(false);
  // Disconnected before the waits below, so no new pick can start a run while the phase is
  // leaving.
  _chooseColor.Disconnect();
  SetInjectorCollider(_injector.get(), false);
  HidePanel(true);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  co_await engine::WaitForSeconds(1);
  // A press 0.5 s after a pick comes while that injection still moves the injector.
  co_await engine::WaitWhile([this] { return _isAnimated; });
  // Destroyed last, because a running injection still moves the injector and its pusher.
  if (_injector) _injector->Destroy();
}

}  // namespace factory

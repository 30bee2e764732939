/*
 * Boxes the finished cake with two tools that ride the conveyor one after the other. OnEnter sends
 * the pallet through Ride, parents the cake to its case and lifts both, then sends the box through
 * Ride and shows the next-step button. OnExit slides the cover away, moves the cake from the case
 * to the box, raises the empty case and destroys the pallet. The two rides share _move, so one has
 * to finish before the next begins.
 */
#include "factory/FactoryGamePhasePallete.h"

#include <cmath>

#include "ads/AdType.h"
#include "ads/AdvertismentController.h"
#include "core/KitExtensions.h"
#include "di/Container.h"
#include "engine/Time.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/FactoryPallet.h"
#include "kit/Sprite.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

void MoveLeft(engine::Transform& t, float speed) {
  engine::Vector3 p = t.position();
  p.x -= engine::Time::fixedDeltaTime() * speed;
  t.SetPosition(p);
}

}  // namespace

void FactoryGamePhasePallete::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _advertismentController = c.TryResolve<ads::AdvertismentController>();
  _soundManager = c.TryResolve<ui::SoundManager>();
}

// The distance covered while speeding up, x0 - x, is set aside again for slowing down, so the
// rider ends at world x = 0 if both ramps are alike. From x0 = 20 to x = 18 at speed 4 the wait is
// |18 - 2| / 4 = 4 seconds, which leaves 2 units for the stop. A speed of zero or below gives no
// wait.
float FactoryGamePhasePallete::TravelWait(float x0, float x, float speed) {
  return speed > 0 ? std::fabs(x - (x0 - x)) / speed : 0.0f;
}

void FactoryGamePhasePallete::MovePallet(float speed) {
  if (_factoryPallet && _factoryPallet->Pallet()) MoveLeft(_factoryPallet->Pallet()->transform(), speed);
}

void FactoryGamePhasePallete::MoveBox(float speed) {
  if (_box) MoveLeft(_box->Box(), speed);
}

void FactoryGamePhasePallete::PlaySfx(const char* key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

engine::Routine FactoryGamePhasePallete::Ride(engine::Transform& rider, bool pallet) {
  FactoryConveyor* conveyor = FactoryConveyor::Instance();
  if (!conveyor) co_return;
  // The rider can be destroyed during the waits, so after them it is reached through this
  // reference and not through the parameter.
  engine::Ref<engine::GameObject> keep = &rider.gameObject();
  const float x0 = rider.position().x;
  _move = conveyor->OnMove().Subscribe([this, pallet](float speed) { pallet ? MovePallet(speed) : MoveBox(speed); });
  conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
  co_await engine::WaitForSeconds(conveyor->StartStopTime());
  if (keep) co_await engine::WaitForSeconds(TravelWait(x0, keep->transform().position().x, conveyor->Speed()));
  conveyor->StopMove();
  // The handler stays connected through the slowdown, because the rider still has its last stretch
  // to cover.
  co_await engine::WaitForSeconds(conveyor->StartStopTime());
  _move.Disconnect();
}

engine::Routine FactoryGamePhasePallete::OnEnter() {
  _factoryPallet = LoadTool<FactoryPallet>("Pallet");
  _box = LoadTool<FactoryBox>("Box");

  if (_factoryPallet && _factoryPallet->Pallet()) co_await Ride(_factoryPallet->Pallet()->transform(), true);
  if (engine::GameObject* palletCase = _factoryPallet ? _factoryPallet->PalletCase() : nullptr) {
    if (_cake) _cake->transform().SetParent(&palletCase->transform(), true);
    tween::LocalMoveY(palletCase->transform(), LiftedCaseY, 0.5f);
  }
  PlaySfx(WhooshSound);
  co_await engine::WaitForSeconds(0.5);

  if (_box) co_await Ride(_box->Box(), false);

  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  if (auto* ads = _advertismentController.get())
    if (ads->IsAvailable(ads::AdType::Interstitial) && !*FactoryGameConroller::IntersitialIsShowed)
      ads->Show(ads::AdType::Interstitial, "");
}

engine::Routine FactoryGamePhasePallete::OnExit() {
  // The base has hidden the guide.
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  FactoryPallet* pallet = _factoryPallet.get();
  if (pallet && pallet->Cover()) {
    if (pallet->CoverShadow()) pallet->CoverShadow()->transform().SetParent(&pallet->Cover()->transform(), true);
    tween::LocalMoveX(pallet->Cover()->transform(), CoverOpenX, 0.5f);
  }
  PlaySfx(PalletSound);
  co_await engine::WaitForSeconds(0.5);

  // Fetched again after the wait, since the pallet may be gone by now.
  if ((pallet = _factoryPallet.get())) {
    for (const auto& shadow : pallet->ShadowsToHide())
      if (shadow) shadow->SetActive(false);
    if (kit::Sprite* shadow = pallet->ShadowsToShow()) shadow->SetAlpha(1);
  }
  if (_cake && _box) {
    // The cake must change parent before the case is raised below, or it would go up with it. The
    // drop to local height 0 takes the half second waited next.
    _cake->transform().SetParent(&_box->Box(), true);
    tween::LocalMoveY(_cake->transform(), 0, 0.5f);
  }
  co_await engine::WaitForSeconds(0.5);

  if ((pallet = _factoryPallet.get())) {
    if (pallet->PalletCase()) tween::LocalMoveY(pallet->PalletCase()->transform(), RaisedCaseY, 1);
    if (kit::Sprite* shadow = pallet->ShadowsToShow()) core::KitExtensions::SetAlpha(*shadow, 0, 0.3f);
  }
  PlaySfx(WhooshSound);
  co_await engine::WaitForSeconds(1);
  if (_factoryPallet) _factoryPallet->Destroy();
}

}  // namespace factory

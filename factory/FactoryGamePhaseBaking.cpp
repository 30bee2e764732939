/*
 * Runs the baking step from the furnace's arrival to its departure. The entering routine loads the
 * furnace, rides it in on the conveyor and only then listens for a tap. That tap starts the baking
 * routine, which in turn starts a countdown under a name of its own. Either the countdown reaching
 * zero or a speed-up calls Exit, and the exiting routine switches the furnace off, rides it away
 * and destroys it. The furnace reference and the speed-up flag are shared by these routines, so
 * the furnace is looked up again after waits.
 */
#include "factory/FactoryGamePhaseBaking.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdType.h"
#include "ads/AdvertismentController.h"
#include "core/IContentService.h"
#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryFurnace.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryInputController.h"
#include "kit/Label.h"
#include "kit/ProgressBar.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "physics/Collider.h"
#include "services/BaseEventsSender.h"
#include "services/CrAdsEventsGroup.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {
constexpr const char* kPlayTip = "PlayTip";
constexpr const char* kCountdown = "Countdown";
}  // namespace

// The base call stores the container that LoadTool needs later. The services are optional: each
// use below checks for null first.
void FactoryGamePhaseBaking::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _contentService = c.TryResolve<core::IContentService>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _advertismentController = c.TryResolve<ads::AdvertismentController>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

// Without a content service the short time applies, as it does with adverts off.
int FactoryGamePhaseBaking::_bakingTime() const {
  return _contentService && _contentService->AdsEnabled() ? DefaultTime : NoAdsTime;
}

bool FactoryGamePhaseBaking::OffersAdverts() const {
  return _contentService && !_contentService->IsUnlockAll() && _contentService->AdsEnabled() &&
         _contentService->BuildType() != core::BuildType::Premium;
}

void FactoryGamePhaseBaking::PlaySfx(const std::string& key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

void FactoryGamePhaseBaking::SetTimerLabel(int value) {
  if (_factoryFurnace && _factoryFurnace->TimerLbl()) _factoryFurnace->TimerLbl()->text = std::to_string(value);
}

// Used for both rides. The connection is dropped at the end of each, so the furnace stands still
// while the cake bakes.
void FactoryGamePhaseBaking::SubscribeFurnace() {
  if (auto* conveyor = FactoryConveyor::Instance())
    _furnaceMove = conveyor->OnMove().Subscribe([this](float speed) { MoveFurnace(speed); });
}

void FactoryGamePhaseBaking::MoveFurnace(float speed) {
  if (!_factoryFurnace || !_factoryFurnace->Furnace()) return;
  engine::Transform& t = _factoryFurnace->Furnace()->transform();
  engine::Vector3 p = t.position();
  // A positive speed carries the furnace towards smaller x: at speed 5 and a step of 0.02 s it
  // moves by -0.1.
  p.x -= engine::Time::fixedDeltaTime() * speed;
  t.SetPosition(p);
}

engine::Routine FactoryGamePhaseBaking::OnEnter() {
  _factoryFurnace = LoadTool<FactoryFurnace>("Furnace");
  if (!_factoryFurnace || !_factoryFurnace->Furnace()) co_return;
  _factoryFurnace->SetClickAction([this] { SpeedUpButton(); });
  SetTimerLabel(_bakingTime());

  engine::Transform& body = _factoryFurnace->Furnace()->transform();
  if (FactoryConveyor* conveyor = FactoryConveyor::Instance()) {
    // Must be read before the belt starts, since the distance covered while it gets up to speed is
    // measured from here.
    const float x0 = body.position().x;
    SubscribeFurnace();
    conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
    const float x = body.position().x;
    // x0 - x is the stretch covered during the start, and the stop is taken to need as much again,
    // so that is left off the remaining way to x = 0. With x0 = 20, x = 18 and speed 4 the furnace
    // rides (18 - 2) / 4 = 4 s before the belt is told to stop.
    const float travel = std::fabs(x - (x0 - x)) / conveyor->Speed();
    // The cake changes scale in the second half of the ride only, so the scaling ends as the belt
    // begins to stop.
    co_await engine::WaitForSeconds(travel / 2);
    // Without a form (an order lacking a form step) the cake keeps its scale.
    FactoryCake* cake = FactoryCake::Instance();
    if (_dough && cake && cake->DoughForm()) {
      tween::Scale(_dough->transform(), cake->DoughForm()->FurnaceScale(), travel / 2);
      _doughScaled = true;
    }
    co_await engine::WaitForSeconds(travel / 2);
    conveyor->StopMove();
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
  }
  _furnaceMove.Disconnect();
  if (_factoryFurnace && _factoryFurnace->DoorLeft())
    tween::LocalMoveY(_factoryFurnace->DoorLeft()->transform(), 0.29f, 0.5f);
  PlaySfx("s_comWhoosh");
  co_await engine::WaitForSeconds(0.5);

  if (!_startPhaseVoices.empty())
    PlaySfx(_startPhaseVoices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_startPhaseVoices.size())))]);
  // Subscribed only now, with the furnace at rest and its door moved, so a tap during the ride
  // cannot start the baking.
  _furnaceDown = FactoryInputController::OnDown().Subscribe([this](engine::GameObject& obj) { Click(obj); });
  if (_factoryFurnace && _factoryFurnace->Collider()) _factoryFurnace->Collider()->SetEnabled(true);
  // The first tip comes after 10 s without a tap; PlayTip then arms the following one itself.
  Invoke(kPlayTip, _tipTime, [this] { PlayTip(); });
  if (_factoryFurnace && _factoryFurnace->OnOffButton())
    _onOffButtonTween = tween::Scale(_factoryFurnace->OnOffButton()->transform(), 1.05f, 0.3f)
                            .SetEase(tween::Ease::Linear)
                            .SetLoops(-1, tween::LoopType::Yoyo);
}

void FactoryGamePhaseBaking::PlayTip() {
  if (!_soundManager) return;
  // Serves both as the voice's callback and as the direct fallback, so the 10 s pause starts again
  // either way. Once the phase is exited nothing more is armed.
  auto next = [this] {
    if (!IsExited()) Invoke(kPlayTip, _tipTime, [this] { PlayTip(); });
  };
  // A tip that cannot play must not end the tips.
  if (!_soundManager->PlayVoice(TipVoice, "", next)) next();
}

void FactoryGamePhaseBaking::Click(engine::GameObject& obj) {
  // The input event reports whichever object was pressed, so anything but the furnace's own
  // collider is ignored.
  if (!_factoryFurnace || !_factoryFurnace->Collider() || &_factoryFurnace->Collider()->gameObject() != &obj) return;
  // One tap is enough: dropping the connection first keeps a second one from starting another
  // baking routine.
  _furnaceDown.Disconnect();
  PlaySfx("s_gamebuttonPressed");
  CancelInvoke(kPlayTip);
  if (_contentService && !_contentService->IsUnlockAll() && _contentService->BuildType() != core::BuildType::Premium &&
      _soundManager)
    _soundManager->PlayVoice(engine::Random::Range(0, 2) == 0 ? SpeedUpVoice1 : SpeedUpVoice2, "", {});
  StartRoutine(Baking());
}

engine::Routine FactoryGamePhaseBaking::Baking() {
  FactoryFurnace* furnace = _factoryFurnace.get();
  if (!furnace) co_return;
  // Read once, so that the arrow and the countdown run for the same time even if the advert
  // setting changes meanwhile.
  const int bakingTime = _bakingTime();
  if (furnace->OnOffButton()) {
    // The pulse loops endlessly and would work against the scaling back to 1, so it is killed
    // first.
    _onOffButtonTween.Kill();
    tween::Scale(furnace->OnOffButton()->transform(), 1.0f, 0.1f);
  }
  if (furnace->Collider()) furnace->Collider()->SetEnabled(false);
  if (furnace->ButtonOff()) furnace->ButtonOff()->SetActive(false);
  if (furnace->ButtonOn()) furnace->ButtonOn()->SetActive(true);
  if (furnace->ButtonSwitcher()) tween::LocalMoveY(furnace->ButtonSwitcher()->transform(), 0.16f, 0.3f);
  PlaySfx(FurnaceSound);
  if (kit::ProgressBar* bar = furnace->ProgressBar()) {
    tween::Scale(bar->transform(), 1.0f, 0.3f);
    bar->SetValue(0);
  }

  if (OffersAdverts()) {
    if (_baseEventsSender) _baseEventsSender->AdsEventsGroup().ShowAdElement(ads::AdType::Interstitial);
    if (engine::GameObject* speedUp = furnace->SpeedUpButton())
      tween::Scale(speedUp->transform(), 1.0f, 0.2f).SetEase(tween::Ease::OutBack).OnComplete([this] {
        // The speed-up may already be taken, or the phase leaving, in the 0.2 s the button needs
        // to grow. An endless pulse started then would bring the button back while it is being
        // shrunk.
        if (!_factoryFurnace || !_factoryFurnace->SpeedUpButton() || canNotBeSpeedUp) return;
        _speedUpButtonTween = tween::Scale(_factoryFurnace->SpeedUpButton()->transform(), 1.1f, 0.5f)
                                  .SetEase(tween::Ease::Linear)
                                  .SetLoops(-1, tween::LoopType::Yoyo);
      });
  }

  // One full linear turn over the whole baking: 12 degrees a second for 30 s, 120 for 3 s.
  if (furnace->Arrow())
    tween::LocalRotate(furnace->Arrow()->transform(), {0, 0, 360}, static_cast<float>(bakingTime),
                       tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(tween::Ease::Linear);

  // Started by name so that SpeedUp can stop just this routine. It runs beside this one, so the
  // 0.7 s below count as baking time.
  StartRoutine(kCountdown, Countdown(bakingTime));
  co_await engine::WaitForSeconds(0.7);

  furnace = _factoryFurnace.get();
  if (!furnace) co_return;
  // A speed-up in these 0.7 s already switched the furnace off: it stays off.
  if (!IsExited()) {
    for (const auto& sprite : furnace->WorkingFurnaceSprites())
      if (sprite) kit::AlphaTo(*sprite, 1, 2);
    if (kit::Sprite* lamp = furnace->AttentionLampSprite())
      _attentionLampTween = kit::AlphaTo(*lamp, 1, 0.33f).SetLoops(-1, tween::LoopType::Yoyo);
  }
  FactoryCake* cake = FactoryCake::Instance();
  // Outside the exit check on purpose of the result: the cake takes its baked colour even when the
  // speed-up came at once. The colour id stays the same and only the set changes.
  if (cake && cake->DoughColor()) cake->ChangeColor(static_cast<int>(_colorSet), cake->DoughColor()->ColorId(), 1);
}

engine::Routine FactoryGamePhaseBaking::Countdown(int bakingTime) {
  // Counting towards a fixed end time keeps slow or uneven frames from adding up to a longer
  // baking.
  const double end = engine::Time::time() + bakingTime;
  for (;;) {
    const double left = std::max(0.0, end - engine::Time::time());
    // Rounded to whole seconds for both label and bar. With 30 s in all, 29.4 s left shows 29 and
    // fills the bar to 1 - 29/30, about 0.03.
    const int shown = static_cast<int>(std::lround(left));
    if (_factoryFurnace && _factoryFurnace->ProgressBar())
      _factoryFurnace->ProgressBar()->SetValue(1 - static_cast<float>(shown) / bakingTime);
    SetTimerLabel(shown);
    // Tested after the display is updated, so the label reaches 0 and the bar is full before the
    // phase exits.
    if (left <= 1e-9) break;
    co_await engine::NextFrame();
  }
  Exit();
}

void FactoryGamePhaseBaking::SpeedUpButton() {
  // Without a connection service there is nothing to ask, so the speed-up goes straight on.
  if (!_internetConnection) {
    InternetSucceses();
    return;
  }
  _internetConnection->CheckConnection([this] { InternetSucceses(); }, {}, core::LostInternetMessage::transition);
}

void FactoryGamePhaseBaking::InternetSucceses() {
  // The connection check answers through a callback, so by then the speed-up may be taken or the
  // phase leaving; the flag covers both.
  if (canNotBeSpeedUp || !_advertismentController) return;
  ads::AdType kind;
  // An interstitial is preferred and a rewarded advert is the fallback. With neither available the
  // flag stays unset, so the button can be tried again.
  if (_advertismentController->IsAvailable(ads::AdType::Interstitial))
    kind = ads::AdType::Interstitial;
  else if (_advertismentController->IsAvailable(ads::AdType::Rewarded))
    kind = ads::AdType::Rewarded;
  else
    return;
  _advertismentController->ShowForced(kind, _tag);
  *FactoryGameConroller::IntersitialIsShowed = true;
  canNotBeSpeedUp = true;
  SpeedUp();
}

void FactoryGamePhaseBaking::AdsShowSuccess() {
  canNotBeSpeedUp = true;
  SpeedUp();
}

void FactoryGamePhaseBaking::SpeedUp() {
  // Stopped first, otherwise the countdown would write its own value over the 0 set below on its
  // next frame.
  StopRoutine(kCountdown);
  if (FactoryFurnace* furnace = _factoryFurnace.get()) {
    _speedUpButtonTween.Kill();
    if (furnace->SpeedUpButton())
      tween::Scale(furnace->SpeedUpButton()->transform(), 0.0f, 0.2f).SetEase(tween::Ease::InBack);
    if (engine::GameObject* arrow = furnace->Arrow()) {
      // The slow turn must go before the quick one starts, or two tweens would rotate the same
      // arrow.
      tween::Kill(arrow->transform());
      tween::LocalRotate(arrow->transform(), {0, 0, 360}, 0.5f, tween::RotateMode::FastBeyond360).SetRelative();
    }
  }
  if (_factoryFurnace && _factoryFurnace->TimerLbl()) _factoryFurnace->TimerLbl()->text = "0";
  Exit();
}

engine::Routine FactoryGamePhaseBaking::OnExit() {
  // Set here as well because a countdown that ran out never passes through the speed-up, yet a
  // late connection answer must still be refused.
  canNotBeSpeedUp = true;
  FactoryFurnace* furnace = _factoryFurnace.get();
  if (!furnace || !furnace->Furnace()) co_return;
  _speedUpButtonTween.Kill();
  if (furnace->SpeedUpButton())
    tween::Scale(furnace->SpeedUpButton()->transform(), 0.0f, 0.2f).SetEase(tween::Ease::InBack);
  // The lamp blinks in an endless loop, which has to end before the fade to 0 can hold.
  _attentionLampTween.Kill();
  if (kit::Sprite* lamp = furnace->AttentionLampSprite()) kit::AlphaTo(*lamp, 0, 0.1f);
  if (kit::ProgressBar* bar = furnace->ProgressBar()) tween::Scale(bar->transform(), 0.0f, 0.1f);
  if (furnace->ButtonOff()) furnace->ButtonOff()->SetActive(true);
  if (furnace->ButtonOn()) furnace->ButtonOn()->SetActive(false);
  PlaySfx("s_gamebuttonAction");
  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, FurnaceSound, 1);
  if (furnace->ButtonSwitcher()) tween::LocalMoveY(furnace->ButtonSwitcher()->transform(), -0.68f, 0.3f);
  co_await engine::WaitForSeconds(0.3);

  // The furnace may have gone during the wait, so the pointer is fetched again rather than reused.
  if ((furnace = _factoryFurnace.get()))
    for (const auto& sprite : furnace->WorkingFurnaceSprites())
      if (sprite) kit::AlphaTo(*sprite, 0, 2);
  // As long as the fade of the working sprites, so the door opens once they are dark.
  co_await engine::WaitForSeconds(2);

  furnace = _factoryFurnace.get();
  if (!furnace || !furnace->Furnace()) co_return;
  if (furnace->DoorRight()) tween::LocalMoveY(furnace->DoorRight()->transform(), 3, 0.5f);
  PlaySfx("s_comWhoosh");
  if (FactoryConveyor* conveyor = FactoryConveyor::Instance()) {
    engine::Transform& body = furnace->Furnace()->transform();
    const float x0 = body.position().x;
    SubscribeFurnace();
    conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
    const float x = _factoryFurnace && _factoryFurnace->Furnace() ? _factoryFurnace->Furnace()->transform().position().x : x0;
    // The way out is 32 units, less the stretch covered in starting, counted twice to allow for
    // the stop. If the start took 2 units, speed 4 gives (32 - 4) / 4 = 7 s.
    const float travel = (32 - 2 * std::fabs(x - x0)) / conveyor->Speed();
    // The cake is back at full scale halfway through the ride, and is left alone if it was never
    // scaled on the way in.
    if (_dough && _doughScaled) tween::Scale(_dough->transform(), engine::Vector3{1, 1, 1}, travel / 2);
    co_await engine::WaitForSeconds(travel);
    conveyor->StopMove();
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
  }
  _furnaceMove.Disconnect();
  if (_factoryFurnace) _factoryFurnace->Destroy();
}

}  // namespace factory

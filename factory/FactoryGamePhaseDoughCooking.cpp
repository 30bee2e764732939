/*
 * Runs the mixing of the dough as a chain of timed routines and touches. OnEnter rides the bowl in
 * and opens the panel; each Used raises the dough level until the ninth brings the mixer. A tap or
 * downward swipe on the mixer leads through ActMixer to Exit, and OnExit mixes, lifts the dough
 * out with the mixer, sends the bowl away and arms the dough. Touching the dough starts LastStage
 * beside the waiting OnExit, which finishes once _doughAvailable is set.
 */
#include "factory/FactoryGamePhaseDoughCooking.h"

#include <algorithm>
#include <cmath>

#include "di/Container.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryInputController.h"
#include "factory/FactoryLamp.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "physics/Collider.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

constexpr const char* kLastStage = "LastStage";

/// Within 45 degrees of straight down.
bool IsDownward(engine::Vector3 direction) {
  // Normalizing leaves just the angle to compare: (1, -2, 0) gives 0.89 against cos 45 = 0.71 and
  // passes, (2, -1, 0) gives 0.45 and fails.
  const engine::Vector3 n = direction.normalized();
  return engine::Vector3::Dot(n, {0, -1, 0}) > std::cos(45.0f * 3.14159265f / 180.0f);
}

bool Is(const engine::Ref<engine::Collider>& collider, const engine::GameObject& obj) {
  return collider && &collider->gameObject() == &obj;
}

void SetColliderOn(const engine::Ref<engine::Collider>& collider, bool on) {
  if (collider) collider->SetEnabled(on);
}

/// One gesture acted: its target takes no more touches and its handlers go.
void Disarm(const engine::Ref<engine::Collider>& collider, engine::Connection& down, engine::Connection& swype) {
  SetColliderOn(collider, false);
  down.Disconnect();
  swype.Disconnect();
}

}  // namespace

void FactoryGamePhaseDoughCooking::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

void FactoryGamePhaseDoughCooking::OnDisable() {
  _mixerDown.Disconnect();
  _mixerSwype.Disconnect();
  _doughDown.Disconnect();
  _doughSwype.Disconnect();
}

void FactoryGamePhaseDoughCooking::PlaySfx(const std::string& key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

void FactoryGamePhaseDoughCooking::SubscribeBowl() {
  if (auto* conveyor = FactoryConveyor::Instance())
    _bowlMove = conveyor->OnMove().Subscribe([this](float speed) { MoveBowl(speed); });
}

void FactoryGamePhaseDoughCooking::MoveBowl(float speed) {
  if (!_bowl) return;
  engine::Transform& t = _bowl->transform();
  engine::Vector3 p = t.position();
  // One handler serves both rides: _direction is 1 on the way in and -1 from OnExit on. With a
  // 0.02 s step and speed 5 the bowl shifts by 0.1.
  p.x += engine::Time::fixedDeltaTime() * speed * static_cast<float>(_direction);
  t.SetPosition(p);
}

engine::Routine FactoryGamePhaseDoughCooking::OnEnter() {
  co_await engine::WaitForSeconds(1.5);
  if (auto* lamp = FactoryLamp::Instance()) lamp->SwitchOn();
  if (_soundManager && !_startVoices.empty())
    _soundManager->PlayVoice(
        _startVoices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_startVoices.size())))], "", {});
  co_await engine::WaitForSeconds(0.5);

  FactoryConveyor* conveyor = FactoryConveyor::Instance();
  if (conveyor && _bowl) {
    const float x0 = _bowl->transform().position().x;
    SubscribeBowl();
    conveyor->StartMove(FactoryConveyorMoveMode::moveConveyor);
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
    const float x = _bowl->transform().position().x;
    // Aims to stop the bowl at x = 0, taking braking to cover the same distance as starting did.
    // From x0 = -10 with x = -9 after the start, the steady part is |-18 + 10| = 8 units, which
    // leaves the bowl at -1 with 1 unit for braking.
    co_await engine::WaitForSeconds(std::fabs(x - (x0 - x)) / conveyor->Speed());
    conveyor->StopMove();
    co_await engine::WaitForSeconds(conveyor->StartStopTime() + 1);
  }
  ShowPanel();
  // Dropped after the StartStopTime wait, since the bowl moves through this handler while the belt
  // brakes too.
  _bowlMove.Disconnect();
}

void FactoryGamePhaseDoughCooking::Used() {
  _usageCount = std::clamp(_usageCount + 1, 0, TotalUsageCount);
  // After three uses t is 1/3 and the layer's y is -2.4 + 2.05 / 3, about -1.72.
  const float t = std::clamp(static_cast<float>(_usageCount) / TotalUsageCount, 0.0f, 1.0f);
  if (_doughLayer)
    tween::LocalMove(_doughLayer->transform(), DoughLayerBottomPos + (DoughLayerTopPos - DoughLayerBottomPos) * t, 0.5f);
  // Ingredients still pouring when the ninth lands count, but bring nothing more.
  if (_usageCount == TotalUsageCount && !_mixerShown) {
    // The count is clamped at 9, so a tenth use meets the condition again; this flag stops a
    // second ShowBlender.
    _mixerShown = true;
    ShowBlender();
    HidePanel(true);
  }
}

void FactoryGamePhaseDoughCooking::ShowBlender() {
  if (!_mixer) return;
  // Handlers and collider wait for the end of the tween, so the mixer cannot be set off while it
  // is still moving into place.
  tween::LocalMoveY(_mixer->transform(), MixerShowY, 0.5f).OnComplete([this] {
    _mixerSwype = FactoryInputController::OnSwype().Subscribe(
        [this](engine::GameObject& obj, engine::Vector3 direction) { Swype(obj, direction); });
    _mixerDown = FactoryInputController::OnDown().Subscribe([this](engine::GameObject& obj) { Click(obj); });
    SetColliderOn(_mixerCollider, true);
  });
}

void FactoryGamePhaseDoughCooking::Swype(engine::GameObject& obj, engine::Vector3 direction) {
  if (Is(_mixerCollider, obj) && IsDownward(direction)) ActMixer();
}

void FactoryGamePhaseDoughCooking::Click(engine::GameObject& obj) {
  if (Is(_mixerCollider, obj)) ActMixer();
}

void FactoryGamePhaseDoughCooking::ActMixer() {
  // Disarmed before Exit, so a press that goes on to become a swipe cannot act a second time.
  Disarm(_mixerCollider, _mixerDown, _mixerSwype);
  Exit();
}

engine::Routine FactoryGamePhaseDoughCooking::OnExit() {
  _direction = -1;
  if (_mixer) tween::LocalMoveY(_mixer->transform(), MixerWorkY, 0.5f);
  PlaySfx(MixerSound);
  co_await engine::WaitForSeconds(0.5);

  for (const auto& vane : _mixerVanes) {
    if (!vane) continue;
    // 20 moves of 0.1 s and 10 fades of 0.2 s both last 2 s, as long as the two 1 s waits that
    // follow. An even number of yoyo loops brings the vanes back to where they began.
    tween::LocalMoveY(vane->transform(), -3.64f, 0.1f).SetLoops(20, tween::LoopType::Yoyo);
    kit::AlphaTo(*vane, 0, 0.2f).SetLoops(10, tween::LoopType::Yoyo);
  }
  for (const auto& vane : _mixerVanes2)
    if (vane) kit::AlphaTo(*vane, 1, 0.2f).SetLoops(10, tween::LoopType::Yoyo);
  co_await engine::WaitForSeconds(1);

  if (_doughLayer) kit::AlphaTo(*_doughLayer, 0, 1);
  FactoryCake* cake = FactoryCake::Instance();
  if (cake) cake->DoughMixed();
  co_await engine::WaitForSeconds(1);

  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, MixerSound, 0.3f);
  // The dough keeps its place in the world while it changes parents.
  if (cake && cake->DoughRoot() && _mixer) cake->DoughRoot()->transform().SetParent(&_mixer->transform(), true);
  if (_mixer) tween::LocalMoveY(_mixer->transform(), 10, 0.5f);
  co_await engine::WaitForSeconds(1);

  FactoryConveyor* conveyor = FactoryConveyor::Instance();
  if (conveyor && _bowl) {
    const float x0 = _bowl->transform().position().x;
    SubscribeBowl();
    conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
    co_await engine::WaitForSeconds(conveyor->StartStopTime());
    const float x = _bowl->transform().position().x;
    // The steady part ends 20 units from x0: if starting took the bowl from 0 to -1, the wait
    // covers |-1 + 20| = 19 units. _bowlMove stays connected until LastStage, so the bowl follows
    // the braking as well.
    co_await engine::WaitForSeconds(std::fabs(x - x0 + 20) / conveyor->Speed());
    conveyor->StopMove();
  }
  // Armed with its handlers only now: earlier, the dough would catch touches meant for the cake.
  _doughDown = FactoryInputController::OnDown().Subscribe([this](engine::GameObject& obj) { ClickDough(obj); });
  _doughSwype = FactoryInputController::OnSwype().Subscribe(
      [this](engine::GameObject& obj, engine::Vector3 direction) { SwypeDough(obj, direction); });
  SetColliderOn(_doughCollider, true);
  // Holds the phase in its exit until the dough has been touched and LastStage has set the flag.
  co_await engine::WaitUntil([this] { return _doughAvailable; });
}

void FactoryGamePhaseDoughCooking::SwypeDough(engine::GameObject& obj, engine::Vector3 direction) {
  if (Is(_doughCollider, obj) && IsDownward(direction)) ActDough();
}

void FactoryGamePhaseDoughCooking::ClickDough(engine::GameObject& obj) {
  if (Is(_doughCollider, obj)) ActDough();
}

void FactoryGamePhaseDoughCooking::ActDough() {
  Disarm(_doughCollider, _doughDown, _doughSwype);
  StartRoutine(kLastStage, LastStage());
}

engine::Routine FactoryGamePhaseDoughCooking::LastStage() {
  if (_mixer) tween::LocalMoveY(_mixer->transform(), MixerWorkY, 0.5f);
  co_await engine::WaitForSeconds(0.5);
  FactoryCake* cake = FactoryCake::Instance();
  // The dough has hung on the mixer since OnExit and must leave it before the mixer is lifted away
  // and destroyed.
  if (cake && cake->DoughRoot())
    cake->DoughRoot()->transform().SetParent(_objectsRoot ? &_objectsRoot->transform() : nullptr, true);
  _bowlMove.Disconnect();
  if (!_mixer) {
    // With no mixer there is no tween to set the flag, and OnExit would wait for ever.
    _doughAvailable = true;
    co_return;
  }
  tween::LocalMoveY(_mixer->transform(), 15, 0.2f).OnComplete([this] {
    if (_mixer) engine::Destroy(_mixer.get());
    if (_bowl) engine::Destroy(_bowl.get());
    _doughAvailable = true;
  });
}

}  // namespace factory

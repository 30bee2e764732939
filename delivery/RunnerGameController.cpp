/*
 * Runs one delivery flight from set-up to the return to the main menu. Start reports the screen
 * and calls OnInitGame, which starts the sound, attaches the figure and has the course laid out;
 * Update then feeds the progress and watches the flyer's x. Reaching the win distance sets
 * `ending`, so that the landing, the client's completion and the delayed popup are triggered a
 * single time. The chosen deliverer and client live in StaticData, which the progress bar reads
 * and fills as well.
 */
#include "delivery/RunnerGameController.h"

#include <functional>

#include "core/LevelChanger.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/IdNames.h"
#include "delivery/RunnerCameraFollow.h"
#include "delivery/RunnerCharacterController.h"
#include "delivery/RunnerEndWindow.h"
#include "delivery/RunnerObstacleController.h"
#include "delivery/RunnerPlayerController.h"
#include "engine/Log.h"
#include "factory/CakeboxController.h"
#include "factory/StaticData.h"
#include "plexa/ICrosspromoIconButton.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "tween/Shortcuts.h"

namespace delivery {

using factory::StaticData;

// Each of these services may be absent, so the methods below test the pointer before they use it.
void RunnerGameController::Inject(di::Container& c) {
  AbstractGameController::Inject(c);
  _characterConfig = c.TryResolve<CharacterConfigHolder>();
  _clientConfig = c.TryResolve<ClientConfigHolder>();
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

void RunnerGameController::Start() {
  if (_baseEventsSender) _baseEventsSender->FunnelsEventsGroup().StartScreen(core::LevelId::Runner);
  OnInitGame();
}

void RunnerGameController::OnInitGame() {
  if (_smallIconButton) _smallIconButton->CheckForShow();
  if (ui::SoundManager* sounds = _soundManager.get()) {
    // An empty list offers no index to draw, so the music is skipped while the voice line still
    // plays.
    if (!_bgMusicId.empty())
      sounds->PlayMusic(_bgMusicId[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_bgMusicId.size())))]);
    sounds->PlayVoice(FlyForwardVoice, "", {});
  }
  RunnerCameraFollow* follow = cameraFollow.get();
  if (follow) follow->SetXMax(winDistance);
  // Written only when no deliverer was chosen, so an earlier choice wins over the scene's own
  // `_zindleId`.
  if (StaticData::Current().ChoosenZindle == core::ZindlesId::none) StaticData::Current().ChoosenZindle = _zindleId;

  const CharacterConfig* row = _characterConfig ? _characterConfig->Find(StaticData::Current().ChoosenZindle) : nullptr;
  // Tries the scene's deliverer, then Oskett, and stops at the first row found. If the chosen one
  // has no row but `_zindleId` has, there is one warning and Oskett is not tried. StaticData keeps
  // the original choice; only the figure differs.
  for (core::ZindlesId fallback : {_zindleId, core::ZindlesId::Oskett}) {
    if (row || !_characterConfig) break;
    engine::Log::Warning("no deliverer row for " + IdName(StaticData::Current().ChoosenZindle) + "; flying " + IdName(fallback));
    row = _characterConfig->Find(fallback);
  }
  RunnerCharacterController* figure = row && _container ? row->InstantiateCharacter(*_container) : nullptr;
  RunnerPlayerController* flyer = player.get();
  if (figure && flyer) figure->transform().SetParent(&flyer->transform(), true);

  if (RunnerObstacleController* course = obstacleController.get())
    course->Init(winDistance, follow ? follow->RectX() / 2 : 0);

  if (figure) {
    if (flyer) flyer->SetAnimator(figure->Animator());
    if (engine::Transform* boxPoint = figure->CakeboxWp()) HangCakeBox(*boxPoint);
  }
  AbstractGameController::OnInitGame();
}

void RunnerGameController::HangCakeBox(engine::Transform& boxPoint) {
  // A flight from the city has no box: the figure flies empty-handed.
  factory::CakeboxController* box = factory::CakeboxController::CakeBoxController();
  if (!box) return;
  engine::Transform* holder = &boxPoint;
  // The optional holder moves to the figure's box point first, and the box then hangs beneath it.
  // Scale and position are reset after the reparenting because they are relative to the new
  // parent.
  if (engine::GameObject* parent = _cakeboxParent.get()) {
    parent->transform().SetParent(&boxPoint, false);
    parent->transform().SetLocalPosition({});
    holder = &parent->transform();
  }
  box->transform().SetParent(holder, false);
  box->transform().SetLocalScale({1, 1, 1});
  box->transform().SetLocalPosition({});
  box->SetOrderingInLayers();
}

float RunnerGameController::GetProgress() const {
  const RunnerPlayerController* flyer = player.get();
  // Keeps the division below away from zero. With a distance of 100, x = 25 gives 0.25 and x = 110
  // gives 1.1; a missing flyer counts as 0.
  if (winDistance <= 0) return 1;
  return flyer ? flyer->transform().position().x / winDistance : 0;
}

void RunnerGameController::Update() {
  if (!_announced) {
    // Both defaults are in by now: the controller's and the progress bar's.
    _announced = true;
    engine::Log::Trace("runner", "start " + IdName(StaticData::Current().ChoosenZindle) + " " + IdName(StaticData::Current().ChoosenClient));
  }
  SetProgress(GetProgress());
  RunnerPlayerController* flyer = player.get();
  if (!flyer || ending) return;
  // With a distance of 0 or less this test is skipped, and the run ends on the first Update that
  // has a flyer.
  if (winDistance > 0 && flyer->transform().position().x < winDistance) return;
  // Set before anything else, since Update keeps running after the win and would otherwise call
  // EndGame again on the next frame.
  ending = true;
  engine::Log::Trace("runner", "win");
  RunnerEndWindow* window = obstacleController ? obstacleController->WindowInstance.get() : nullptr;
  // Without a window there is no landing, yet EndGame still runs and the popup still opens.
  if (window && window->Pivot()) flyer->MoveToWindow(*window->Pivot(), [this] { TurnOnLightInWindow(); });
  EndGame(DelayShowPopupEndRunner);
}

void RunnerGameController::EndGame(float delayShowPopupEndRunner) {
  if (ClientConfig* row = _clientConfig ? _clientConfig->Find(StaticData::Current().ChoosenClient) : nullptr)
    row->SetCompleted(true);
  // The delay counts from reaching the win distance, not from the end of the landing.
  Invoke("ShowPopupEndRunner", delayShowPopupEndRunner, [this] { ShowPopupEndRunner(); });
  if (engine::GameObject* button = _buttonUp.get()) {
    // The callback keeps a Ref and looks the button up again, because the button may be gone when
    // the 0.5 s shrink ends.
    engine::Ref<engine::GameObject> ref = button;
    tween::Scale(button->transform(), 0.0f, 0.5f).OnComplete([ref] {
      if (engine::GameObject* b = ref.get()) b->SetActive(false);
    });
  }
}

void RunnerGameController::TurnOnLightInWindow() {
  // Looked up afresh, because this runs as the landing's callback, well after Update started it.
  RunnerEndWindow* window = obstacleController ? obstacleController->WindowInstance.get() : nullptr;
  if (engine::GameObject* light = window ? window->LightInWindow() : nullptr) light->SetActive(true);
}

void RunnerGameController::ShowPopupEndRunner() {
  ui::PopupManager* popups = _popupManager.get();
  if (!popups) return;
  // The popup runs this after it has gone, so it holds the level changer, not the scene.
  core::LevelChanger* levels = _levelChanger;
  std::function<void()> closeAction = [levels] {
    if (levels) levels->StartLoadLevel(core::LevelId::MainMenu, true);
  };
  popups->ShowPopup(ui::PopupId::PopupEndRunner, [] {}, closeAction);
}

void RunnerGameController::ClosedPopup(ui::PopupId popup) {
  AbstractGameController::ClosedPopup(popup);
  // Only the end popup leads out of the level; closing another one leaves the run as it is.
  if (popup != ui::PopupId::PopupEndRunner) return;
  if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::MainMenu, true);
  if (factory::CakeboxController* box = factory::CakeboxController::CakeBoxController()) engine::Destroy(&box->gameObject());
}

}  // namespace delivery

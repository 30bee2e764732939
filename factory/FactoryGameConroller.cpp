/*
 * Runs one game from order to delivery. Start turns the order's steps into a queue of phases, and
 * PhasesRoutine enters and awaits them one by one. When the queue is empty, EndGame scores the
 * result, and EndGameRoutine stores it, prepares the cake box to outlive the scene and has the
 * tablet popup opened. Injection must come before Start, which uses the services without checking
 * them. The cake box belongs to the pallet phase and is looked up anew each time, because it may
 * be absent.
 */
#include "factory/FactoryGameConroller.h"

#include <cmath>
#include <string>

#include "ads/AdType.h"
#include "ads/AdvertismentController.h"
#include "core/GameObjectExtensions.h"
#include "core/LevelId.h"
#include "core/StringExtensions.h"
#include "di/Container.h"
#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/CakeboxController.h"
#include "factory/EnumNames.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryGamePhasePallete.h"
#include "factory/StaticData.h"
#include "kit/Sprite.h"
#include "plexa/ICrosspromoIconButton.h"
#include "plexa/IMonetizationController.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "tween/Tween.h"
#include "ui/PopupManager.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace factory {

// The static is made on the first call and shared from then on, so each caller works with the same
// counter.
core::SerializedPrefsInt& FactoryGameConroller::CompleteGamesCounter() {
  static core::SerializedPrefsInt counter(CompleteGamesCounterPrefs, 0);
  return counter;
}

core::SerializedPrefsInt& FactoryGameConroller::CompleteGamesCounter2() {
  static core::SerializedPrefsInt counter(CompleteGamesCounter2Prefs, 0);
  return counter;
}

const FactoryColorsDictionary& FactoryGameConroller::ColorsDictionary() { return factory::AppCommonData::ColorsDictionary(); }
const FactoryFormsDictionary& FactoryGameConroller::FormsDictionary() { return factory::AppCommonData::FormsDictionary(); }

void FactoryGameConroller::Inject(di::Container& c) {
  _baseEventsSender = &c.Resolve<services::BaseEventsSender>();
  _soundManager = &c.Resolve<ui::SoundManager>();
  _popupManager = &c.Resolve<ui::PopupManager>();
  _monetizationController = &c.Resolve<plexa::IMonetizationController>();
  _advertismentController = &c.Resolve<ads::AdvertismentController>();
}

void FactoryGameConroller::OnEnable() {
  // The tablet can also open from here, before the run ends, when the notification popup closes.
  if (auto* popups = _popupManager.get())
    _popupClose = popups->OnPopupClose().Subscribe([this](ui::PopupId id) { OpenZindlesPopup(id); });
}

void FactoryGameConroller::OnDisable() { _popupClose.Disconnect(); }

void FactoryGameConroller::Start() {
  _baseEventsSender->FunnelsEventsGroup().StartScreen(core::LevelId::Factory);
  // Counts runs finished earlier, since the counter only rises at a run's end. An icon that is
  // unset or lacks the interface fails the cast and is skipped.
  if (CompleteGamesCounter2().Value() >= StartCrossPromoCycle)
    if (auto* icon = dynamic_cast<plexa::ICrosspromoIconButton*>(_smallIconButton.get())) icon->CheckForShow();
  // The queue and the fresh comparing data must be ready before StartGame, which sets the phases
  // going.
  BuildPhasesQueue();
  _comparingData = TaskComparingData();
  if (!_bgMusicId.empty())
    _soundManager->PlayMusic(_bgMusicId[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_bgMusicId.size())))]);
  StartGame();
}

// The order of play follows the task's steps, not the order of _phases: steps B, A give the queue
// B, A even if the scene lists A first. A step listed twice queues the same phase twice.
void FactoryGameConroller::BuildPhasesQueue() {
  std::vector<FactoryGamePhaseBehavior*> list;
  if (const auto& task = factory::StaticData::Current().CurrentTaskData) {
    for (const auto& step : task->Steps) {
      FactoryGamePhaseBehavior* found = nullptr;
      // The first phase with the step's id wins; later ones with the same id are not queued for it
      // and end up deactivated below.
      for (const auto& phase : _phases)
        if (phase && phase->Phase() == step->GamePhase) {
          found = phase.get();
          break;
        }
      // A step without a phase is logged and left out, and the run goes on with the rest.
      if (found)
        list.push_back(found);
      else
        core::StringExtensions::LogEditor("Missing phase with id: " + std::string(EnumName(step->GamePhase)),
                                          engine::Color(1, 0, 0, 1));
    }
  } else {
    engine::Log::Error("The factory started without an order; the run ends at once");
  }
  // Phases the order does not use are switched off; with no order that is all of them.
  for (const auto& phase : _phases)
    if (phase && std::find(list.begin(), list.end(), phase.get()) == list.end()) phase->gameObject().SetActive(false);
  _phasesQueue.assign(list.begin(), list.end());
}

void FactoryGameConroller::StartGame() {
  // A phase awaits the run under way: replacing it would leave that phase resuming nothing.
  if (_run.valid() && !_run.done()) {
    engine::Log::Warning("The factory run has started already");
    return;
  }
  // Cleared before the start event, so its listeners do not see the previous run's choice.
  factory::StaticData::Current().ChoosenZindle = core::ZindlesId::none;
  _events->start.Raise();
  _run = PhasesRoutine();
  engine::Routine::Begin(_run.handle());
  // EndGame brings the camera back to y 0 over the same 2 seconds.
  if (auto* camera = _mainCamera.get()) tween::LocalMoveY(camera->transform(), -0.35f, 2).SetEase(tween::Ease::Linear);
  _soundManager->ChangeSoundVolume(ui::SoundKeyType::tag, BgMusicTag, 0.5f, 0.1f);
}

// Skips queued phases whose object has gone, so null means that the queue is exhausted.
FactoryGamePhaseBehavior* FactoryGameConroller::TakeNextPhase() {
  while (!_phasesQueue.empty()) {
    FactoryGamePhaseBehavior* phase = _phasesQueue.front().get();
    _phasesQueue.pop_front();
    if (phase) return phase;
  }
  return nullptr;
}

// With phases A and B the order is: A enters, A runs, B enters, A is handed over, B runs, the run
// ends, B is handed over. Each change event comes right after its phase's Enter.
engine::Routine FactoryGameConroller::PhasesRoutine() {
  // A reference rather than a raw pointer, so a phase destroyed in the meantime is not called.
  engine::Ref<FactoryGamePhaseBehavior> finished;
  while (FactoryGamePhaseBehavior* phase = TakeNextPhase()) {
    _currentPhase = phase;
    engine::Log::Trace("factory", "phase " + std::string(EnumName(phase->Phase())));
    phase->Enter();
    // Listeners see the new phase while it is entering.
    _events->changePhase.Raise(phase->Phase());
    // The finished phase reports Exited only once the next one has been entered. The engine's
    // unused-asset unload and collection have no counterpart here: a finished phase's tools
    // are freed when they are destroyed.
    if (finished) finished->HandedOver();
    co_await phase->Run();
    finished = phase;
  }
  // The last phase has no successor, so the run's end takes the place of the next Enter before it
  // is handed over.
  EndGame();
  if (finished) finished->HandedOver();
}

void FactoryGameConroller::EndGame() {
  // From here on OpenTablet also restores the cake box.
  _runEnded = true;
  engine::Log::Trace("factory", "run end");
  // The score is traced in either game mode; only a task-mode run keeps it as ComparedValue.
  const auto& task = factory::StaticData::Current().CurrentTaskData;
  // A score of 0.834 is traced as 83; without a task the score is 0.
  const float score = task ? _comparingData.Compare(*task) : 0.0f;
  engine::Log::Trace("factory", "result " + std::to_string(static_cast<int>(std::lround(score * 100))));
  _events->end.Raise();
  if (auto* camera = _mainCamera.get()) tween::LocalMoveY(camera->transform(), 0, 2).SetEase(tween::Ease::Linear);
  _soundManager->StopSound(ui::SoundKeyType::tag, BgMusicTag, 0.3f);
  _soundManager->PlaySfx("level_end");
  _soundManager->PlayVoice("all_ura", "sound", {});
  HideGui();
  StartRoutine(EndGameRoutine(score));
}

void FactoryGameConroller::HideGui() {
  for (const auto& gui : _guiToHide) {
    engine::GameObject* object = gui.get();
    if (!object) continue;
    // Captured by value, as the object may be destroyed before the 0.3 second shrink completes.
    engine::Ref<engine::GameObject> hidden = object;
    tween::Scale(object->transform(), 0.0f, 0.3f).SetEase(tween::Ease::InBack).OnComplete([hidden] {
      if (hidden) hidden->SetActive(false);
    });
  }
}

// Null when there is no pallet phase or that phase has no box, so callers check the result.
FactoryBox* FactoryGameConroller::CakeBox() const {
  FactoryGamePhasePallete* pallet = _palletePhase.get();
  return pallet ? pallet->Box() : nullptr;
}

engine::Routine FactoryGameConroller::EndGameRoutine(float score) {
  // Both counters rise at each run's end, whatever the mode; Start reads only the second.
  CompleteGamesCounter().Value(CompleteGamesCounter().Value() + 1);
  CompleteGamesCounter2().Value(CompleteGamesCounter2().Value() + 1);
  const auto& task = factory::StaticData::Current().CurrentTaskData;
  *ComparedValue = *GameMode == GameMode::task ? score : 0.0f;
  FactoryBox* box = CakeBox();
  if (!box) engine::Log::Warning("The run ended without a cake box; nothing goes to the delivery");
  // The task is recorded even without a box, in which case a null transform goes with it.
  if (*GameMode == GameMode::task) factory::AppCommonData::SetCompletedTask(task, box ? &box->Box() : nullptr);
  if (engine::GameObject* boxCase = box ? box->BoxCase() : nullptr) {
    // The case's place is saved before the tablet can open, because OpenTablet puts the case back
    // under this parent at this local position.
    _boxCaseCachedPos = boxCase->transform().localPosition();
    engine::Transform* parent = boxCase->transform().parent();
    _boxCaseCachedParent = parent ? &parent->gameObject() : nullptr;
  }
  if (box) {
    // Only the depth changes; x and y are kept.
    engine::Vector3 p = box->Box().position();
    box->Box().SetPosition({p.x, p.y, -140});
    // OpenTablet sets the layer back to 0.
    core::GameObjectExtensions::SetLayerRecursively(box->gameObject(), 10);
    tween::Scale(box->Box(), engine::Vector3{0.7f, 0.7f, 1}, 1);
    if (kit::Sprite* shadow = box->BoxCaseShadow()) shadow->SetAlpha(0);
  }
  // Runs alongside the one-second wait below; the handle lets OpenTablet cancel it if the tablet
  // opens some other way first.
  if (_popupManager) _tabletWait = StartRoutine(TabletRoutine());
  co_await engine::WaitForSeconds(1);
  // Looked up again because the box may have gone during the wait.
  if (FactoryBox* kept = CakeBox()) {
    // Detached from its parent, so the parent's destruction does not take the box with it.
    kept->Box().SetParent(nullptr);
    engine::DontDestroyOnLoad(&kept->gameObject());
    CakeboxController::SetCakeBoxController(kept->gameObject().GetComponent<CakeboxController>());
  }
}

engine::Routine FactoryGameConroller::TabletRoutine() {
  // A vanished popup manager also ends the wait, which is why it is tested again before opening.
  co_await engine::WaitUntil([this] { return !_popupManager || !_popupManager->IsAnyPopupsOpened(); });
  if (_popupManager) OpenTablet();
}

void FactoryGameConroller::OpenZindlesPopup(ui::PopupId popupId) {
  ui::PopupManager* popups = _popupManager.get();
  // Reacts only to the notification popup's close, and only when no other popup is still open.
  if (!popups || popups->IsAnyPopupsOpened() || popupId != ui::PopupId::PopupPush) return;
  OpenTablet();
}

void FactoryGameConroller::OpenTablet() {
  // A tablet opened by the notification popup's close is the one the run's end waited for.
  StopRoutine(_tabletWait);
  // The interstitial is requested before the tablet popup, and only under the ads-priority type.
  if (_monetizationController->MonetizationType() == plexa::MonetizationType::AdsPriority)
    if (auto* ads = _advertismentController.get()) ads->Show(ads::AdType::Interstitial, "");
  _soundManager->StopSound(ui::SoundKeyType::key, StoppedMusicKey, 0);
  _popupManager->ShowPopup(ui::PopupId::ZindlesTablet);
  // Before the run ends (the notification popup closing) the box has nothing to undo.
  FactoryBox* box = _runEnded ? CakeBox() : nullptr;
  if (engine::GameObject* boxCase = box ? box->BoxCase() : nullptr) {
    engine::GameObject* parent = _boxCaseCachedParent.get();
    // The parent is set first, since the cached position is relative to it.
    boxCase->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    boxCase->transform().SetLocalPosition(_boxCaseCachedPos);
  }
  if (box) core::GameObjectExtensions::SetLayerRecursively(box->gameObject(), 0);
}

}  // namespace factory

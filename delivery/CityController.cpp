/*
 * Matches orders to buttons on the city map and plays the delivery of a finished cake.
 * GenerateTasks first places the orders stored in AppCommonData, then adds new ones, and
 * ShowTaskButtons reveals the buttons that hold one. ShowTaskCompleteCoroutine retires the
 * delivered order and calls both again to refill the map. They share _activeButtons, the buttons
 * with an order in play. Map input is switched off during the welcome scroll and the delivery.
 */
#include "delivery/CityController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CakeCount.h"
#include "core/TransformExtensions.h"
#include "delivery/CityCar.h"
#include "delivery/CityHouse.h"
#include "delivery/CityTaskButton.h"
#include "delivery/CurrencyController.h"
#include "delivery/StarsCurrencyView.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryFormsId.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/TaskGenerator.h"
#include "tween/Shortcuts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

using factory::AppCommonData;
using factory::TaskType;

// Each service is optional: the methods check before use, so a missing one only drops its own
// sound, popup or new orders.
void CityController::Inject(di::Container& c) {
  _soundManager = c.TryResolve<ui::SoundManager>();
  _popupManager = c.TryResolve<ui::PopupManager>();
  _colorsConfig = c.TryResolve<factory::ColorsConfigHolder>();
  _decorsConfig = c.TryResolve<factory::DecorsConfigHolder>();
  _formsConfig = c.TryResolve<factory::FormsConfigHolder>();
  _strewsConfig = c.TryResolve<factory::StrewsConfigHolder>();
}

void CityController::OnEnable() {
  if (ui::PopupManager* popups = _popupManager.get())
    _popupClose = popups->OnPopupClose().Subscribe([this](ui::PopupId id) { ShowZindlesTablet(id); });
}

void CityController::OnDisable() { _popupClose.Disconnect(); }

// The id is ignored: whichever popup closes, the tablet opens once none is left. With two popups
// open, the first close does nothing.
void CityController::ShowZindlesTablet(ui::PopupId) {
  ui::PopupManager* popups = _popupManager.get();
  if (popups && !popups->IsAnyPopupsOpened()) popups->ShowPopup(ui::PopupId::ZindlesTablet);
}

void CityController::SetIsInputActive(bool value) {
  if (kit::ScrollableArea* area = _worldScrollableArea.get()) area->SetEnabled(value);
  if (engine::Collider* collider = _worldScrollableAreaCollider.get()) collider->SetEnabled(value);
  _isInputActive = value;
}

bool CityController::IsActive(const CityTaskButton& button) const {
  return std::any_of(_activeButtons.begin(), _activeButtons.end(),
                     [&](const engine::Ref<CityTaskButton>& b) { return b.get() == &button; });
}

// Works in three steps: place stored orders, top up each type, then place the new ones. Stored
// orders go first so that their buttons are no longer candidates when new orders look for a place.
void CityController::GenerateTasks() {
  int n = 0;
  std::vector<CityTaskButton*> candidates;
  for (auto& b : _taskButtons)
    if (b) candidates.push_back(b.get());
  for (auto& house : _houses) {
    if (!house || house->IsLocked()) continue;
    // Counts every unlocked house, even one without a button; the order targets below grow with
    // this number.
    ++n;
    if (CityTaskButton* b = house->TaskButton()) {
      candidates.push_back(b);
      _taskButtons.emplace_back(b);
    }
  }
  auto buttonOf = [this](int wpId) -> CityTaskButton* {
    for (auto& b : _taskButtons)
      if (b && b->ButtonId() == wpId) return b.get();
    return nullptr;
  };
  auto assign = [&](const AppCommonData::TaskPtr& task) {
    CityTaskButton* button = buttonOf(task->WpId);
    // An order whose slot matches no button is skipped.
    if (!button || IsActive(*button)) return;
    button->Init(task);
    _activeButtons.emplace_back(button);
    std::erase(candidates, button);
  };
  for (const auto& task : AppCommonData::TasksList()) assign(task);

  // For n = 8, n / 6 is 1 and (8 / 2) % 3 is 1, so the targets are free 2, ads 1 and inApp 1. The
  // loop below continues while the count is at or under the target, so it aims for 3, 2 and 2.
  // Even n = 0 asks for one of each.
  const int free = n / 6 + ((n / 2) % 3 > 0 ? 1 : 0);
  const int ads = n / 6 + ((n / 2) % 3 > 1 ? 1 : 0);
  const int inApp = n / 6;
  const std::pair<TaskType, int> targets[] = {{TaskType::free, free}, {TaskType::ads, ads}, {TaskType::inApp, inApp}};
  for (const auto& [kind, target] : targets) {
    const TaskType type = kind;  // clang 14 cannot capture a structured binding in a lambda
    auto count = [type] {
      return std::count_if(AppCommonData::TasksList().begin(), AppCommonData::TasksList().end(),
                           [type](const AppCommonData::TaskPtr& t) { return t->TaskType == type; });
    };
    // Stops when no free button is left or a request adds nothing: never spins.
    while (count() <= target) {
      CityTaskButton* button = GetFreeRandomButton(candidates);
      if (!button) break;
      const size_t before = AppCommonData::TasksList().size();
      GenerateTask(type, *button);
      if (AppCommonData::TasksList().size() == before) break;
    }
  }
  // Gives the orders just made their buttons. Those placed in the first pass are turned away by
  // the IsActive check.
  for (const auto& task : AppCommonData::TasksList()) assign(task);
}

// Gathers the indexes of free buttons first, so one draw is enough and null means that none is
// left. The chosen button leaves the list, so that entry can't be drawn again.
CityTaskButton* CityController::GetFreeRandomButton(std::vector<CityTaskButton*>& list) {
  std::vector<size_t> free;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && !list[i]->Task() && !IsActive(*list[i])) free.push_back(i);
  if (free.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound; otherwise the index could run past
  // the end.
  const size_t pick = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  CityTaskButton* button = list[pick];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
  return button;
}

void CityController::GenerateTask(TaskType type, CityTaskButton& button) {
  // Returning without adding anything is what GenerateTasks takes as its signal to stop asking for
  // this type.
  if (!_colorsConfig || !_decorsConfig || !_formsConfig || !_strewsConfig) return;
  auto task = factory::TaskGenerator().GetNewTask(type, *_colorsConfig, *_decorsConfig, *_formsConfig, *_strewsConfig,
                                                  button.ButtonId(), factory::FactoryFormsId::none);
  if (task) AppCommonData::AddTask(task);
}

void CityController::ShowTaskButtons(float time) {
  for (auto& b : _activeButtons)
    if (b) tween::Scale(b->transform(), 1.0f, time).SetEase(tween::Ease::OutBack);
  // This runs again after each delivery; without the cancel, a second timer would pulse the
  // buttons alongside the first.
  CancelInvoke(PulsTasksInvoke);
  InvokeRepeating(PulsTasksInvoke, 1, 5, [this] { PulsTasks(); });
}

// Pulses one button per call, in turn, and skips inApp orders. The list is rebuilt each time
// because orders come and go.
void CityController::PulsTasks() {
  std::vector<CityTaskButton*> pulsed;
  for (auto& b : _activeButtons)
    if (b && b->Task() && (b->Task()->TaskType == TaskType::free || b->Task()->TaskType == TaskType::ads))
      pulsed.push_back(b.get());
  if (pulsed.empty()) return;
  // The list may have shrunk since the last call: a counter of 3 with two buttons left starts
  // again at 0.
  if (_pulsTasksCounter >= pulsed.size()) _pulsTasksCounter = 0;
  CityTaskButton* button = pulsed[_pulsTasksCounter];
  // Four loops of 0.28 s take 1.12 s and end at the original scale, well before the next call 5 s
  // later.
  tween::Scale(button->transform(), 1.1f, 0.28f).SetEase(tween::Ease::Linear).SetLoops(4, tween::LoopType::Yoyo);
  _pulsTasksCounter = (_pulsTasksCounter + 1) % pulsed.size();
}

void CityController::TaskVoice() {
  ui::SoundManager* sounds = _soundManager.get();
  if (*_isFirstRun) {
    *_isFirstRun = false;
    // The first-run flag is already cleared here, so when the welcome voice calls back it takes
    // the ordinary path below.
    _soundListRange = 3;
    if (sounds) sounds->PlayVoice("v_cityWelcome", "voice", [this] { TaskVoice(); });
    // Keeps the player from dragging the map during the 5 s scroll. Without content to scroll,
    // input returns at once, since no tween would ever restore it.
    SetIsInputActive(false);
    if (engine::GameObject* content = _worldScrollableAreaContent.get())
      tween::LocalMoveX(content->transform(), -17, 5).SetEase(tween::Ease::Linear).OnComplete([this] {
        SetIsInputActive(true);
      });
    else
      SetIsInputActive(true);
    return;
  }
  // The max keeps the range from being empty. A range of 3 draws 1 or 2, and a 2 gives the clip
  // "v_cityTask12".
  const int k = engine::Random::Range(1, std::max(_soundListRange, 2));
  if (sounds) sounds->PlayVoice("v_cityTask1" + std::to_string(k), "", {});
}

void CityController::EndGameVoice() {
  const int k = engine::Random::Range(1, 4);
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice("v_endgameWelldone" + std::to_string(k), "", {});
}

// Plays the delivery as a timed script. Task, cake, button and car may each be missing: their
// steps are skipped, but the waits still run and input always comes back at the end.
engine::Routine CityController::ShowTaskCompleteCoroutine() {
  // Held here because the stored task is cleared halfway through, while the reward and the removal
  // still need it.
  const AppCommonData::TaskPtr task = AppCommonData::CompletedTask();
  engine::Ref<engine::GameObject> cake = AppCommonData::CompletedTaskCake();
  engine::Ref<CityTaskButton> button;
  for (auto& b : _taskButtons)
    if (b && task && b->ButtonId() == task->WpId) {
      button = b;
      break;
    }
  SetIsInputActive(false);
  if (StarsCurrencyView* view = _starsView.get()) view->transform().SetLocalScale({1, 1, 1});
  if (button) button->transform().SetLocalScale({1, 1, 1});
  if (cake && _completeCakeFactoryWp) {
    cake->transform().SetParent(&_completeCakeFactoryWp->transform(), false);
    cake->transform().SetLocalPosition({0, 0, 0});
    cake->transform().SetLocalScale({0, 0, 0});
  }
  co_await engine::WaitForSeconds(1);

  if (cake && _completeCakeCarWp) {
    cake->transform().SetParent(&_completeCakeCarWp->transform(), true);
    core::TransformExtensions::MoveBySpline(cake->transform(), _completeCakeCarWp->transform().position(), 1);
    tween::Scale(cake->transform(), 1.0f, 0.5f);
  }
  co_await engine::WaitForSeconds(1.5);

  CityCar* car = _car.get();
  if (button && car) {
    const float carX = car->transform().localPosition().x;
    // Stops 2 units short of the button but never drives backwards. With the car at 3, a button at
    // 10 gives 8 and a map scroll of (8 - 3) × 0.25 = 1.25 s; a button at 4 leaves the car at 3.
    const float targetX = std::max(button->transform().localPosition().x - 2, carX);
    if (engine::GameObject* content = _worldScrollableAreaContent.get())
      tween::LocalMoveX(content->transform(), -button->transform().position().x, (targetX - carX) * 0.25f)
          .SetEase(tween::Ease::Linear);
    engine::Routine drive = car->Move(targetX, CarSpeed, 1);
    // Holds the script until the car has arrived, so the cake can't leave it on the way.
    co_await drive;
  }
  co_await engine::WaitForSeconds(1);

  if (cake && button) core::TransformExtensions::MoveBySpline(cake->transform(), button->transform().position(), 1);
  co_await engine::WaitForSeconds(0.8);

  const float score = *factory::FactoryGameConroller::ComparedValue;
  // Rounded up, so a low score still earns something: 5 stars at a score of 0.5 make 2.5, paid as
  // 3.
  const int reward = task ? static_cast<int>(std::ceil(score * static_cast<float>(task->StarReward()))) : 0;
  if (cake) {
    engine::Ref<engine::GameObject> gone = cake;
    tween::Scale(cake->transform(), 0.0f, 0.2f).OnComplete([gone] {
      // The stored reference is cleared before the cake is destroyed. The branch without a cake
      // clears it too, or this order would still count as the completed one.
      AppCommonData::SetCompletedTask(nullptr, nullptr);
      if (gone) engine::Destroy(gone.get());
    });
  } else {
    AppCommonData::SetCompletedTask(nullptr, nullptr);
  }
  co_await engine::WaitForSeconds(0.2);

  if (reward != 0 && button) CurrencyController::AddStars(reward, button->transform().position(), 5);
  if (engine::ParticleSystem* burst = _celebration.get(); burst && button) {
    const engine::Vector3 p = button->transform().position();
    burst->transform().SetPosition({p.x, p.y + 2, p.z - 3});
    burst->Play();
  }
  co_await engine::WaitForSeconds(0.5);

  if (button) {
    tween::Scale(button->transform(), 0.0f, 0.5f);
    // Both this entry and the stored task must go before GenerateTasks runs, or it would treat the
    // delivered order as still open.
    std::erase_if(_activeButtons, [&](const engine::Ref<CityTaskButton>& b) { return b.get() == button.get(); });
  }
  if (task) AppCommonData::RemoveTask(task);
  co_await engine::WaitForSeconds(1.5);

  // Done after the 0.5 s shrink has ended, and before the refill, which passes over buttons that
  // still hold a task.
  if (button) button->Init(nullptr);
  GenerateTasks();
  ShowTaskButtons(0.5f);
  co_await engine::WaitForSeconds(0.5);

  SetIsInputActive(true);
  if (car) {
    engine::Routine back = car->Move(CarHomeX, CarSpeed, -1);
    // Run by the car and not awaited, so the player can use the map while it drives home.
    car->StartRoutine(std::move(back));
  }
  const int cakes = core::CakeCount::Value();
  ui::PopupManager* popups = _popupManager.get();
  // Offered on iOS only, at a cake count of exactly 1 or 3, while "IsPushRequested" is 0 or unset.
  if (popups && engine::Settings::Get().platform == engine::RuntimePlatform::IPhonePlayer &&
      engine::PlayerPrefs::GetInt("IsPushRequested", 0) == 0 && (cakes == 1 || cakes == 3))
    popups->ShowPopup(ui::PopupId::PopupPush);
}

}  // namespace delivery

#pragma once
#include <memory>
#include <vector>

#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RunLocal.h"
#include "factory/TaskType.h"
#include "kit/ScrollableArea.h"
#include "media/ParticleSystem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "ui/PopupId.h"

namespace factory {
class ColorsConfigHolder;
class DecorsConfigHolder;
class FormsConfigHolder;
class StrewsConfigHolder;
}  // namespace factory
namespace ui {
class PopupManager;
class SoundManager;
}  // namespace ui

namespace delivery {

class CityCar;
class CityHouse;
class CityTaskButton;
class StarsCurrencyView;

/// The city: the Zindles tablet opens on entering and again whenever the last popup closes,
/// so the player's first action is to choose a deliverer. Its task part (orders on the
/// houses, the car bringing a finished cake, stars paid) runs only when called.
class CityController : public core::SceneController<CityController> {
 public:
  static constexpr float CarSpeed = 4.0f;
  static constexpr float CarHomeX = 13.86f;
  static constexpr const char* PulsTasksInvoke = "PulsTasks";

  engine::Ref<StarsCurrencyView> _starsView;
  engine::Ref<engine::Camera> _worldCamera;
  engine::Ref<kit::ScrollableArea> _worldScrollableArea;
  engine::Ref<engine::GameObject> _worldScrollableAreaContent;
  engine::Ref<engine::Collider> _worldScrollableAreaCollider;
  std::vector<engine::Ref<CityTaskButton>> _taskButtons;
  engine::Ref<engine::GameObject> _completeCakeFactoryWp;
  engine::Ref<engine::GameObject> _completeCakeCarWp;
  std::vector<engine::Ref<CityHouse>> _houses;
  engine::Ref<engine::ParticleSystem> _celebration;
  engine::Ref<CityCar> _car;
  /// One above the highest number of a task voice.
  int _soundListRange = 4;

  void Inject(di::Container& c) override;
  void OnAwake() override {}
  void Start() override { ShowZindlesTablet(ui::PopupId::none); }
  void OnEnable() override;
  void OnDisable() override;

  /// Opens the tablet when no popup is open.
  void ShowZindlesTablet(ui::PopupId popupId);

  engine::Camera* WorldCamera() const { return _worldCamera.get(); }
  bool IsInputActive() const { return _isInputActive; }
  /// Switches the map's scrolling and its collider together.
  void SetIsInputActive(bool value);

  /// Gives the houses' buttons their orders and tops the order list up per kind.
  void GenerateTasks();
  void ShowTaskButtons(float time);
  void PulsTasks();
  void TaskVoice();
  void EndGameVoice();
  /// The car brings the finished cake to its house and the stars are paid.
  engine::Routine ShowTaskCompleteCoroutine();
  /// A random candidate without an order, taken out of the list; null when none is left.
  CityTaskButton* GetFreeRandomButton(std::vector<CityTaskButton*>& list);
  /// Asks the order generator for an order of the kind on the button's slot and lists it.
  void GenerateTask(factory::TaskType type, CityTaskButton& button);

  const std::vector<engine::Ref<CityTaskButton>>& ActiveButtons() const { return _activeButtons; }

 private:
  bool IsActive(const CityTaskButton& button) const;

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<ui::PopupManager> _popupManager;
  factory::ColorsConfigHolder* _colorsConfig = nullptr;
  factory::DecorsConfigHolder* _decorsConfig = nullptr;
  factory::FormsConfigHolder* _formsConfig = nullptr;
  factory::StrewsConfigHolder* _strewsConfig = nullptr;
  engine::Connection _popupClose;
  std::vector<engine::Ref<CityTaskButton>> _activeButtons;
  bool _isInputActive = true;
  size_t _pulsTasksCounter = 0;

  inline static engine::RunLocal<bool> _isFirstRun{true};
};

}  // namespace delivery

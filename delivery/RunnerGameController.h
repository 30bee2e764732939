#pragma once
#include <string>
#include <vector>

#include "core/ZindlesId.h"
#include "delivery/AbstractGameController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace core {
class LevelChanger;
}
namespace plexa {
class ICrosspromoIconButton;
}
namespace services {
class BaseEventsSender;
}

namespace delivery {

class CharacterConfigHolder;
class ClientConfigHolder;
class RunnerCameraFollow;
class RunnerObstacleController;
class RunnerPlayerController;

/// The delivery run: puts the deliverer's figure on the flyer with the kept cake box, has
/// the course laid out and, once the flyer reaches the win distance, lands it, marks the
/// client served and opens the end-of-delivery popup 6 s later.
class RunnerGameController : public AbstractGameController<RunnerGameController> {
 public:
  static constexpr const char* FlyForwardVoice = "v_letFlyForward";
  static constexpr float DelayShowPopupEndRunner = 6;

  engine::Ref<RunnerPlayerController> player;
  engine::Ref<RunnerObstacleController> obstacleController;
  engine::Ref<RunnerCameraFollow> cameraFollow;
  core::ZindlesId _zindleId = core::ZindlesId::Oskett;
  engine::Ref<engine::GameObject> _cakeboxParent;
  engine::Ref<engine::GameObject> _buttonUp;
  float winDistance = 100;
  /// The scene's small cross-promotion icon; may be empty.
  plexa::ICrosspromoIconButton* _smallIconButton = nullptr;
  std::vector<std::string> _bgMusicId{"bg_music_3"};
  bool ending = false;

  void Inject(di::Container& c) override;
  void Start() override;
  void Update() override;

  /// The flyer's x over the win distance, not clamped; 1 when the distance is not above 0.
  float GetProgress() const;
  void EndGame(float delayShowPopupEndRunner);
  void TurnOnLightInWindow();
  void ShowPopupEndRunner();
  void ClosedPopup(ui::PopupId popup) override;

 protected:
  void OnInitGame() override;

 private:
  void HangCakeBox(engine::Transform& boxPoint);

  CharacterConfigHolder* _characterConfig = nullptr;
  ClientConfigHolder* _clientConfig = nullptr;
  core::LevelChanger* _levelChanger = nullptr;
  services::BaseEventsSender* _baseEventsSender = nullptr;
  bool _announced = false;
};

}  // namespace delivery

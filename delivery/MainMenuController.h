#pragma once
#include <string>
#include <vector>

#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "ui/PopupId.h"

namespace core {
class IBannerShow;
class IBigIconOffer;
class IRateRequest;
}  // namespace core
namespace factory {
class ColorsConfigHolder;
class DecorsConfigHolder;
class FormsConfigHolder;
class StrewsConfigHolder;
}  // namespace factory
namespace services {
class BaseEventsSender;
}
namespace ui {
class PopupManager;
class SoundManager;
}  // namespace ui

namespace delivery {

class ClientConfigHolder;

/// The hub the app comes back to after every delivery. Each time the scene starts and each
/// time a popup closes, its chain opens at most one popup: newly unlocked content, a rating
/// request, the end of the cycle, or the people tablet again while a cycle is under way.
class MainMenuController : public core::SceneController<MainMenuController> {
 public:
  static constexpr const char* WelcomeVoice = "v_cityWelcome";
  static constexpr const char* TutorVoice = "v_t_tapOnButtonPlay";
  static constexpr const char* TutorVoiceInvoke = "TutorVoicePlay";
  static constexpr float TutorVoiceDelay = 6;
  static constexpr float TutorVoiceRetry = 1;

  /// The menu's small cross-promotion icon (a plexa::ICrosspromoIconButton), or unset.
  engine::Ref<engine::Component> _smallIconButton;
  std::vector<std::string> _bgMusicId{"bg_music_2"};

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// One pass of the chain; `popupId` is the popup that just closed (none at scene start).
  void ShowPopups(ui::PopupId popupId);
  bool CheckWelcome();
  bool CheckUnlockContent();
  bool CheckRate();
  bool CheckEndGame(ui::PopupId popupId);
  void TutorVoicePlay();
  void TutorVoiceStop(ui::PopupId popupId);

  /// Whether the greeting of this run of the app has happened.
  static bool WelcomeShowed() { return *_welcomeShowed; }

 private:
  void OfferBigIcon();

  engine::Ref<ui::PopupManager> _popupManager;
  core::IRateRequest* _rateRequestChecker = nullptr;
  engine::Ref<ui::SoundManager> _soundManager;
  core::IBigIconOffer* _bigIconController = nullptr;
  factory::ColorsConfigHolder* _colorsConfig = nullptr;
  factory::DecorsConfigHolder* _decorsConfig = nullptr;
  factory::FormsConfigHolder* _formsConfig = nullptr;
  factory::StrewsConfigHolder* _strewsConfig = nullptr;
  ClientConfigHolder* _clientConfig = nullptr;
  core::IBannerShow* _bannerController = nullptr;
  services::BaseEventsSender* _baseEventsSender = nullptr;

  bool _endGameShowed = false;
  engine::Connection _popupShow;
  engine::Connection _popupClose;

  // Once per run of the app.
  inline static engine::RunLocal<bool> _welcomeShowed{false};
};

}  // namespace delivery

#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "tween/Tween.h"

namespace ads {
class AdvertismentController;
}
namespace core {
class IContentService;
class IInternetConnection;
}  // namespace core
namespace services {
class BaseEventsSender;
}
namespace ui {
class SoundManager;
}

namespace factory {

class FactoryFurnace;

/// The fifth phase: the furnace rides in around the cake, a tap switches it on, and the cake
/// bakes for a fixed time (30 s with adverts, 3 s without) and takes its baked colour. With
/// adverts a speed-up button offers to finish at once after a forced advert. Ends by itself.
class FactoryGamePhaseBaking : public FactoryGamePhaseBehavior {
 public:
  /// The colour set of baked dough.
  FactoryColorsSet _colorSet = FactoryColorsSet::bakedDough;
  /// Takes the form's furnace scale while the furnace arrives, back to 1 as it leaves.
  engine::Ref<engine::GameObject> _dough;
  /// One is played when the furnace is ready.
  std::vector<std::string> _startPhaseVoices;

  static constexpr int DefaultTime = 30;
  static constexpr int NoAdsTime = 3;
  static constexpr float _tipTime = 10;
  static constexpr const char* _tag = "ShowAds";
  static constexpr const char* TipVoice = "v_factoryFurnaceTip";
  static constexpr const char* SpeedUpVoice1 = "v_factoryFurnaceSpeedup1";
  static constexpr const char* SpeedUpVoice2 = "v_factoryFurnaceSpeedup2";
  static constexpr const char* FurnaceSound = "s_furnace";

  void Inject(di::Container& c) override;

  /// Seconds the cake bakes.
  int _bakingTime() const;
  /// The speed-up has been taken or the phase is leaving.
  bool CanNotBeSpeedUp() const { return canNotBeSpeedUp; }
  FactoryFurnace* Furnace() const { return _factoryFurnace.get(); }

  /// Conveyor rider: the furnace body moves by -(frame time x speed).
  void MoveFurnace(float speed);
  /// The furnace's click action: the speed-up, after the internet check.
  void SpeedUpButton();
  /// Ends the baking at once.
  void SpeedUp();
  /// Sets the flag and speeds up; nothing calls it.
  void AdsShowSuccess();

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  void Click(engine::GameObject& obj);
  void PlayTip();
  void InternetSucceses();
  engine::Routine Baking();
  /// The timer and progress bar count the baking down each frame; at 0 the phase exits.
  engine::Routine Countdown(int bakingTime);
  void SubscribeFurnace();
  void SetTimerLabel(int value);
  void PlaySfx(const std::string& key);
  /// Adverts may be offered: not all content open, adverts on, not a premium build.
  bool OffersAdverts() const;

  engine::Ref<ui::SoundManager> _soundManager;
  core::IContentService* _contentService = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  engine::Ref<ads::AdvertismentController> _advertismentController;
  services::BaseEventsSender* _baseEventsSender = nullptr;
  engine::Ref<FactoryFurnace> _factoryFurnace;
  tween::Tween _attentionLampTween;
  tween::Tween _speedUpButtonTween;
  tween::Tween _onOffButtonTween;
  bool canNotBeSpeedUp = false;
  // Set when the cake took the form's furnace scale, so only then is it given back.
  bool _doughScaled = false;
  engine::Connection _furnaceMove;
  engine::Connection _furnaceDown;
};

}  // namespace factory

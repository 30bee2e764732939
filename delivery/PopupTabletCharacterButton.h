#pragma once
#include <string>

#include "core/ZindlesId.h"
#include "delivery/RewardedChoice.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/AbstractButton.h"

namespace ads {
class AdvertismentController;
}
namespace core {
class IContentService;
class IInternetConnection;
class LevelChanger;
}  // namespace core
namespace ui {
class SoundManager;
}

namespace delivery {

class CharacterConfigHolder;

/// One deliverer on the Zindles tablet: a tap on an open one chooses it and, 3 s later,
/// starts the delivery run; an ad-gated one asks for a rewarded ad first.
class PopupTabletCharacterButton : public ui::AbstractButton {
 public:
  static constexpr const char* LetDeliverVoice = "v_letDeliverCake";
  static constexpr float LoadDelay = 3;

  core::ZindlesId _zindlesId = core::ZindlesId::none;
  engine::Ref<engine::GameObject> _freeIcon;
  engine::Ref<engine::GameObject> _adsIcon;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  core::ZindlesId ZindlesId() const { return _zindlesId; }
  std::string RewardTag() const;
  /// The status icon: free or ad, by the deliverer's status.
  void Refresh();
  void PlayForCharacter();
  void InvokedLoadLevel();
  void OnRewardRecieved(const std::string& placementID, const std::string& rewardTag);
  void OnAdsClosed(const std::string& placementID, ads::AdType adType);
  /// Pops the button in after the delay; untouchable while it grows.
  void Show(float showDelay);
  /// Whether this button chose its deliverer (and the run is pending).
  bool Chose() const { return _chose; }

 protected:
  void ButtonAction() override;

 private:
  core::IInternetConnection* _internetConnection = nullptr;
  ads::AdvertismentController* _advertismentController = nullptr;
  core::IContentService* _contentService = nullptr;
  core::LevelChanger* _levelChanger = nullptr;
  CharacterConfigHolder* _characterConfig = nullptr;
  engine::Ref<ui::SoundManager> _soundManager;
  RewardedChoice _reward;
  engine::Connection _unlockAll;
  tween::Tween _showTween;
  bool _chose = false;
};

}  // namespace delivery

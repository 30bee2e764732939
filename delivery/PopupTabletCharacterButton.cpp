/*
 * Handles a tap on one deliverer. A free one is chosen directly, while an ad-gated one goes
 * through `_reward`, which calls back to PlayForCharacter once the ad has paid out. Both roads
 * store the choice in the shared StaticData and load the run after a delay. That shared choice
 * also blocks taps on the other buttons, so it has to return to none before another deliverer can
 * be picked.
 */
#include "delivery/PopupTabletCharacterButton.h"

#include "ads/AdvertismentController.h"
#include "core/IContentService.h"
#include "core/IInternetConnection.h"
#include "core/LevelChanger.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/IdNames.h"
#include "di/Container.h"
#include "factory/StaticData.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace delivery {

void PopupTabletCharacterButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _advertismentController = c.TryResolve<ads::AdvertismentController>();
  _contentService = c.TryResolve<core::IContentService>();
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _characterConfig = c.TryResolve<CharacterConfigHolder>();
  _soundManager = c.TryResolve<ui::SoundManager>();
}

std::string PopupTabletCharacterButton::RewardTag() const { return RewardedChoice::Tag(IdName(_zindlesId)); }

void PopupTabletCharacterButton::OnEnable() {
  AbstractButton::OnEnable();
  Refresh();
  // Redraws the icon when everything is unlocked while the tablet is open.
  if (_contentService) _unlockAll = _contentService->OnUnlockAll().Subscribe([this] { Refresh(); });
  _reward.Listen(_advertismentController, RewardTag(), [this] { PlayForCharacter(); });
}

// Drops the subscriptions made in OnEnable, whose handlers hold a raw pointer to this button.
void PopupTabletCharacterButton::OnDisable() {
  AbstractButton::OnDisable();
  _unlockAll.Disconnect();
  _reward.StopListening();
}

void PopupTabletCharacterButton::Refresh() {
  // With no config the deliverer counts as free, here and in ButtonAction, so the icon agrees with
  // what a tap does.
  const factory::ContentType s = _characterConfig ? _characterConfig->Status(_zindlesId) : factory::ContentType::Free;
  if (engine::GameObject* icon = _freeIcon.get()) icon->SetActive(s == factory::ContentType::Free);
  if (engine::GameObject* icon = _adsIcon.get()) icon->SetActive(s == factory::ContentType::Ads);
}

void PopupTabletCharacterButton::ButtonAction() {
  // A choice made by any button, this one included, makes further taps do nothing, also during the
  // wait before the run loads.
  if (factory::StaticData::Current().ChoosenZindle != core::ZindlesId::none) return;
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->StopSoundGroup(ui::SoundGroup::Voice);
  const factory::ContentType s = _characterConfig ? _characterConfig->Status(_zindlesId) : factory::ContentType::Free;
  // A status other than Free or Ads falls through both branches, so the tap only stops the voice.
  if (s == factory::ContentType::Free) {
    PlayForCharacter();
  } else if (s == factory::ContentType::Ads) {
    _reward.Ask(_internetConnection);
  }
}

void PopupTabletCharacterButton::OnRewardRecieved(const std::string& placementID, const std::string& rewardTag) {
  _reward.OnRewardRecieved(placementID, rewardTag);
}

void PopupTabletCharacterButton::OnAdsClosed(const std::string& placementID, ads::AdType adType) {
  _reward.OnAdsClosed(placementID, adType);
}

// Reached from a free tap or from a granted reward. `_chose` marks this button as the one that set
// the shared choice, which lets the tablet undo it on hide.
void PopupTabletCharacterButton::PlayForCharacter() {
  factory::StaticData::Current().ChoosenZindle = _zindlesId;
  _chose = true;
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(LetDeliverVoice, "", {});
  // The delay of 3 s leaves time for the voice line started above.
  Invoke("InvokedLoadLevel", LoadDelay, [this] { InvokedLoadLevel(); });
}

void PopupTabletCharacterButton::InvokedLoadLevel() {
  // Without a level changer the choice stands but no run starts.
  if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Runner, true);
}

void PopupTabletCharacterButton::Show(float showDelay) {
  transform().SetLocalScale({0, 0, 0});
  // Ends an earlier pop-in, so two tweens never drive the scale together when Show is called
  // again.
  _showTween.Kill();
  _showTween = tween::Scale(transform(), 1.0f, 0.35f)
                   .SetDelay(showDelay)
                   .SetEase(tween::Ease::InOutCubic)
                   .OnStart([this] { SetColliderState(false); })
                   .OnComplete([this] { SetColliderState(true); });
}

}  // namespace delivery

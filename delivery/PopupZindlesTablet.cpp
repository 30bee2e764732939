#include "delivery/PopupZindlesTablet.h"

#include "factory/StaticData.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/PopupTabletCharacterButton.h"
#include "delivery/TabletAnalytics.h"
#include "di/Container.h"
#include "kit/UIInput.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "ui/SoundManager.h"

namespace delivery {

void PopupZindlesTablet::Inject(di::Container& c) {
  PopupScreenFullscreen::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _zindlesConfig = c.TryResolve<CharacterConfigHolder>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

void PopupZindlesTablet::OnShow(Action callback) {
  bool anyAds = false;
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get(); button && _zindlesConfig)
      anyAds = anyAds || _zindlesConfig->Status(button->ZindlesId()) == factory::ContentType::Ads;
  TabletAnalytics::Shown(_baseEventsSender, ScreenId, anyAds);
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(ChooseVoice, "", {});
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
  PopupScreenFullscreen::OnShow(std::move(callback));
}

void PopupZindlesTablet::TutorPlay() {
  if (ui::SoundManager* sounds = _soundManager.get(); sounds && !sounds->IsPlayedGroup(ui::SoundGroup::Voice))
    sounds->PlayVoice(TutorVoice, "", {});
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
}

void PopupZindlesTablet::OnHide(Action callback) {
  kit::UIInput::SetEnabled(true);
  if (ui::SoundManager* sounds = _soundManager.get()) {
    sounds->StopSound(ui::SoundKeyType::key, ChooseVoice, 0);
    sounds->StopSound(ui::SoundKeyType::key, TutorVoice, 0);
  }
  CancelInvoke("TutorPlay");
  // A choice backed out of before its run started would make every later tablet ignore taps.
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get(); button && button->Chose())
      factory::StaticData::ChoosenZindle = core::ZindlesId::none;
  if (callback) callback();
}

void PopupZindlesTablet::LockZindlesButtons() {
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get()) button->SetColliderState(false);
}

}  // namespace delivery

#include "delivery/PopupPeopleTablet.h"

#include "core/LevelId.h"
#include "factory/StaticData.h"
#include "delivery/ClientButton.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/TabletAnalytics.h"
#include "di/Container.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "ui/SoundManager.h"

namespace delivery {

void PopupPeopleTablet::Inject(di::Container& c) {
  PopupScreenFullscreen::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _clientConfig = c.TryResolve<ClientConfigHolder>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

void PopupPeopleTablet::OnShow(Action callback) {
  bool anyAds = false;
  for (auto& b : _peopleButtons)
    if (ClientButton* button = b.get(); button && _clientConfig)
      anyAds = anyAds || _clientConfig->Status(button->ClientId()) == factory::ContentType::Ads;
  TabletAnalytics::Shown(_baseEventsSender, ScreenId, anyAds);
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(ChooseVoice, "", {});
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
  PopupScreenFullscreen::OnShow(std::move(callback));
}

void PopupPeopleTablet::TutorPlay() {
  if (ui::SoundManager* sounds = _soundManager.get(); sounds && !sounds->IsPlayedGroup(ui::SoundGroup::Voice))
    sounds->PlayVoice(TutorVoice, "", {});
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
}

void PopupPeopleTablet::OnHide(Action callback) {
  if (_baseEventsSender) _baseEventsSender->FunnelsEventsGroup().ContinueScreen(core::LevelId::MainMenu);
  factory::StaticData::ChoosenClient = core::ClientsId::none;
  if (ui::SoundManager* sounds = _soundManager.get()) {
    sounds->StopSound(ui::SoundKeyType::key, ChooseVoice, 0);
    sounds->StopSound(ui::SoundKeyType::key, TutorVoice, 0);
  }
  CancelInvoke("TutorPlay");
  PopupScreenFullscreen::OnHide(std::move(callback));
}

void PopupPeopleTablet::LockPeopleButtons() {
  for (auto& b : _peopleButtons)
    if (ClientButton* button = b.get()) button->SetColliderState(false);
}

}  // namespace delivery

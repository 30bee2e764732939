/*
 * Runs the client choice: showing it looks for an ad-gated client among the buttons and hands the
 * answer to the shared tablet opening, and hiding it resets the chosen client and silences the
 * voices.
 */
#include "delivery/PopupPeopleTablet.h"

#include "core/LevelId.h"
#include "delivery/ClientButton.h"
#include "delivery/ClientConfigHolder.h"
#include "di/Container.h"
#include "factory/StaticData.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"

namespace delivery {

void PopupPeopleTablet::Inject(di::Container& c) {
  AbstractTabletPopup::Inject(c);
  _clientConfig = c.TryResolve<ClientConfigHolder>();
}

void PopupPeopleTablet::OnShow(Action callback) {
  bool anyAds = false;
  // Without a config no client counts as ad-gated, so anyAds stays false; empty button slots are
  // skipped.
  for (auto& b : _peopleButtons)
    if (ClientButton* button = b.get(); button && _clientConfig)
      anyAds = anyAds || _clientConfig->Status(button->ClientId()) == factory::ContentType::Ads;
  ShowTablet(anyAds, std::move(callback));
}

void PopupPeopleTablet::OnHide(Action callback) {
  if (_baseEventsSender) _baseEventsSender->FunnelsEventsGroup().ContinueScreen(core::LevelId::MainMenu);
  // Reset on each hide, whether or not a client was picked.
  factory::StaticData::Current().ChoosenClient = core::ClientsId::none;
  StopVoices();
  PopupScreenFullscreen::OnHide(std::move(callback));
}

void PopupPeopleTablet::LockPeopleButtons() {
  for (auto& b : _peopleButtons)
    if (ClientButton* button = b.get()) button->SetColliderState(false);
}

}  // namespace delivery

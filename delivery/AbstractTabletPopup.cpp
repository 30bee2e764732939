/*
 * Runs the voice prompts and analytics of a tablet popup. Showing it plays the choosing voice and
 * arms a timer; each firing of the timer may play the hint and arms the next one. Both sound and
 * analytics are optional, and the popup shows without them.
 */
#include "delivery/AbstractTabletPopup.h"

#include "ads/AdType.h"
#include "di/Container.h"
#include "services/BaseEventsSender.h"
#include "services/CrAdsEventsGroup.h"
#include "services/FunnelsEventsGroup.h"
#include "ui/SoundManager.h"

namespace delivery {

void AbstractTabletPopup::Inject(di::Container& c) {
  PopupScreenFullscreen::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

void AbstractTabletPopup::ShowTablet(bool anyAds, Action callback) {
  if (_baseEventsSender) {
    _baseEventsSender->FunnelsEventsGroup().StartScreen(_screenId);
    if (anyAds) _baseEventsSender->AdsEventsGroup().ShowAdElement(ads::AdType::Rewarded);
  }
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(_chooseVoice, "", {});
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
  PopupScreenFullscreen::OnShow(std::move(callback));
}

void AbstractTabletPopup::TutorPlay() {
  if (ui::SoundManager* sounds = _soundManager.get(); sounds && !sounds->IsPlayedGroup(ui::SoundGroup::Voice))
    sounds->PlayVoice(_tutorVoice, "", {});
  // Armed even when the hint was skipped, or the reminders would end. If a voice still plays at 6
  // s, the next try comes at 12 s.
  Invoke("TutorPlay", TutorDelay, [this] { TutorPlay(); });
}

void AbstractTabletPopup::StopVoices() {
  if (ui::SoundManager* sounds = _soundManager.get()) {
    sounds->StopSound(ui::SoundKeyType::key, _chooseVoice, 0);
    sounds->StopSound(ui::SoundKeyType::key, _tutorVoice, 0);
  }
  // Without this the timer would go on re-arming itself and the hint would return.
  CancelInvoke("TutorPlay");
}

}  // namespace delivery

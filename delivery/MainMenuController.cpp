/*
 * Decides what the menu shows next by running a chain of checks at scene start and again after
 * popups close. Each check either opens a popup and ends the pass or lets the next one look.
 * Because a popup's own close event starts the next pass, several popups can follow one another
 * without a queue. State that must outlast a pass sits in StaticData, in the client rows and in
 * _endGameShowed. A spoken hint runs beside the chain on a named timer, which is stopped whenever
 * a popup shows.
 */
#include "delivery/MainMenuController.h"

#include "core/CakeCount.h"
#include "core/IBannerShow.h"
#include "core/IBigIconOffer.h"
#include "core/IRateRequest.h"
#include "core/LevelId.h"
#include "delivery/ClientConfigHolder.h"
#include "di/Container.h"
#include "engine/Random.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StaticData.h"
#include "factory/StrewsConfigHolder.h"
#include "plexa/ICrosspromoIconButton.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

using factory::FactoryGameConroller;
using factory::StaticData;
using ui::PopupId;

namespace {
bool CrossPromoDue() { return FactoryGameConroller::CompleteGamesCount() >= FactoryGameConroller::StartCrossPromoCycle; }
}  // namespace

void MainMenuController::Inject(di::Container& c) {
  _popupManager = c.TryResolve<ui::PopupManager>();
  _rateRequestChecker = c.TryResolve<core::IRateRequest>();
  _soundManager = c.TryResolve<ui::SoundManager>();
  _bigIconController = c.TryResolve<core::IBigIconOffer>();
  _colorsConfig = c.TryResolve<factory::ColorsConfigHolder>();
  _decorsConfig = c.TryResolve<factory::DecorsConfigHolder>();
  _formsConfig = c.TryResolve<factory::FormsConfigHolder>();
  _strewsConfig = c.TryResolve<factory::StrewsConfigHolder>();
  _clientConfig = c.TryResolve<ClientConfigHolder>();
  _bannerController = c.TryResolve<core::IBannerShow>();
  _baseEventsSender = c.TryResolve<services::BaseEventsSender>();
}

void MainMenuController::OnEnable() {
  ui::PopupManager* popups = _popupManager.get();
  // Without a popup manager nothing is subscribed, so the chain runs just once, from Start.
  if (!popups) return;
  _popupShow = popups->OnPopupShow().Subscribe([this](PopupId id) { TutorVoiceStop(id); });
  _popupClose = popups->OnPopupClose().Subscribe([this](PopupId id) { ShowPopups(id); });
}

void MainMenuController::OnDisable() {
  _popupShow.Disconnect();
  _popupClose.Disconnect();
}

void MainMenuController::Start() {
  if (_baseEventsSender) _baseEventsSender->FunnelsEventsGroup().StartScreen(core::LevelId::MainMenu);
  StaticData::Current().ChoosenClient = core::ClientsId::none;
  // No popup has closed yet, so none passes both id tests in ShowPopups and the full chain runs.
  ShowPopups(PopupId::none);
  ui::SoundManager* sounds = _soundManager.get();
  // Music that is already playing goes on, so coming back to the menu does not restart it.
  if (sounds && !_bgMusicId.empty() && !sounds->IsPlayedGroup(ui::SoundGroup::Music))
    sounds->PlayMusic(_bgMusicId[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_bgMusicId.size())))]);
}

void MainMenuController::ShowPopups(PopupId popupId) {
  // Closing the settings or backing out of the tablet leaves the menu quiet.
  if (popupId == PopupId::Settings || popupId == PopupId::PeopleTablet) return;
  // The pass that opened the unlock popup returned before any offer could be made, so the big icon
  // is offered here, once that popup has closed.
  if (popupId == PopupId::PopupUnlockContent && CrossPromoDue()) OfferBigIcon();
  // Order is priority. CheckWelcome returns false in every case, so it greets without ending the
  // pass; a true from either of the other two leaves _endGameShowed as it was.
  if (CheckWelcome() || CheckUnlockContent() || CheckRate()) return;
  // True only after a pass that opened the end-of-cycle popup. The next pass to get this far sees
  // it in CheckEndGame, which then returns false and so clears it here.
  _endGameShowed = CheckEndGame(popupId);
}

bool MainMenuController::CheckWelcome() {
  if (!*_welcomeShowed) {
    ui::SoundManager* sounds = _soundManager.get();
    if (sounds && !sounds->IsPlayed(WelcomeVoice)) sounds->PlayVoice(WelcomeVoice, "", {});
    if (CrossPromoDue())
      if (auto* icon = dynamic_cast<plexa::ICrosspromoIconButton*>(_smallIconButton.get())) icon->CheckForShow();
    if (_bannerController) _bannerController->Show();
  }
  // Outside the first-time block on purpose: showing a popup cancels the hint, so each full pass
  // has to arm it again.
  Invoke(TutorVoiceInvoke, TutorVoiceDelay, [this] { TutorVoicePlay(); });
  *_welcomeShowed = true;
  return false;
}

bool MainMenuController::CheckUnlockContent() {
  // With no finished delivery waiting, the unlock tables are not consulted, so the same cake count
  // cannot open the popup on every pass.
  if (!StaticData::Current().SmallCycleCompleted) return false;
  const int cycle = core::CakeCount::Value();
  // One table with something to unlock at this cake count is enough; a missing table counts as
  // having nothing.
  const bool unlocks = (_colorsConfig && _colorsConfig->ToUnlock(cycle) != factory::FactoryColorsId::none) ||
                       (_decorsConfig && _decorsConfig->ToUnlock(cycle) != factory::FactoryDecorsId::none) ||
                       (_formsConfig && _formsConfig->ToUnlock(cycle) != factory::FactoryFormsId::none) ||
                       (_strewsConfig && _strewsConfig->ToUnlock(cycle) != factory::FactoryStrewsId::none);
  if (unlocks) {
    // Cleared before the popup opens, so the pass that follows its close moves on to the rating
    // and end-of-cycle checks instead of opening it again.
    StaticData::Current().SmallCycleCompleted = false;
    if (ui::PopupManager* popups = _popupManager.get()) popups->ShowPopup(PopupId::PopupUnlockContent);
    return true;
  }
  // A delivery that unlocked nothing: the flag stays, so later passes offer the icon again.
  if (CrossPromoDue()) OfferBigIcon();
  return false;
}

bool MainMenuController::CheckRate() {
  if (!_rateRequestChecker || !_rateRequestChecker->RequestAvailable()) return false;
  ui::PopupManager* popups = _popupManager.get();
  if (!popups) return false;
  popups->ShowPopup(PopupId::PopupRate);
  // A rate window that could not be made (the manager has said why) must not end the chain
  // here: the end of the cycle would never come.
  return popups->LastPopupId() == PopupId::PopupRate;
}

bool MainMenuController::CheckEndGame(PopupId) {
  ui::PopupManager* popups = _popupManager.get();
  if (!popups || !_clientConfig) return false;
  // The end popup was opened by an earlier pass. This one closes a popup still open and starts
  // nothing new, so the tablet does not appear straight after the finale.
  if (_endGameShowed) {
    if (popups->IsAnyPopupsOpened()) popups->ClosePopup();
    return false;
  }
  auto& rows = _clientConfig->ClientsConfigs();
  // Starts false for an empty list; otherwise a configuration without clients would count as a
  // finished cycle on every pass.
  bool all = !rows.empty();
  bool any = false;
  for (const ClientConfig& row : rows) {
    all = all && row.Completed();
    any = any || row.Completed();
  }
  if (all) {
    // Tasks and completion marks are wiped before the popup opens, so later passes see a fresh
    // cycle. Left set, the marks would make the cycle end again.
    for (auto& [client, task] : StaticData::Current().TasksOnThisCycle) task.reset();
    for (ClientConfig& row : rows) row.SetCompleted(false);
    popups->ShowPopup(PopupId::PopupEndGame, {}, std::function<void()>([] {}));
    return true;
  }
  // With 2 of 5 clients served the tablet comes back; with none served the menu stays as it is.
  if (any && !popups->IsAnyPopupsOpened()) popups->ShowPopup(PopupId::PeopleTablet);
  return false;
}

void MainMenuController::TutorVoicePlay() {
  // Drops a call still pending under this name, so that two chains of hints do not run side by
  // side.
  CancelInvoke(TutorVoiceInvoke);
  ui::PopupManager* popups = _popupManager.get();
  ui::SoundManager* sounds = _soundManager.get();
  // While a popup is open or the hint is still sounding, it tries again after 1 s; once spoken, it
  // waits the full 6 s.
  if ((popups && popups->IsAnyPopupsOpened()) || (sounds && sounds->IsPlayed(TutorVoice))) {
    Invoke(TutorVoiceInvoke, TutorVoiceRetry, [this] { TutorVoicePlay(); });
    return;
  }
  if (sounds) sounds->PlayVoice(TutorVoice, "", {});
  Invoke(TutorVoiceInvoke, TutorVoiceDelay, [this] { TutorVoicePlay(); });
}

// Runs for whichever popup shows. The timer is armed again only by a full pass, so after the
// settings or the tablet close the hint stays off.
void MainMenuController::TutorVoiceStop(PopupId) {
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->StopSound(ui::SoundKeyType::key, TutorVoice, 0);
  CancelInvoke(TutorVoiceInvoke);
}

void MainMenuController::OfferBigIcon() {
  if (!_bigIconController) return;
  _bigIconController->SetAvailable(true);
  _bigIconController->TryToShow({});
}

}  // namespace delivery

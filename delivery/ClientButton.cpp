/*
 * Shows one client's order and turns a tap into a factory game. Each enabling runs Refresh, which
 * takes the served or the open path from the client's row; the open path reuses or makes the
 * cycle's order and builds its preview. A tap goes to PlayForCharacter directly for a free client,
 * or through the rewarded choice for an ads client. PlayForCharacter writes client and order into
 * StaticData, which the buttons share, and schedules the level load.
 */
#include "delivery/ClientButton.h"

#include "ads/AdvertismentController.h"
#include "core/GameObjectExtensions.h"
#include "core/IInternetConnection.h"
#include "core/LevelChanger.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/GnashlingController.h"
#include "delivery/IdNames.h"
#include "delivery/PulseObject.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StaticData.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/TaskGenerator.h"
#include "factory/TaskPreview.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "kit/UIInput.h"
#include "ui/SoundManager.h"

namespace delivery {

void ClientButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _advertismentController = c.TryResolve<ads::AdvertismentController>();
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _clientConfig = c.TryResolve<ClientConfigHolder>();
  _decorsConfig = c.TryResolve<factory::DecorsConfigHolder>();
  _colorsConfig = c.TryResolve<factory::ColorsConfigHolder>();
  _formsConfig = c.TryResolve<factory::FormsConfigHolder>();
  _strewsConfig = c.TryResolve<factory::StrewsConfigHolder>();
  _soundManager = c.TryResolve<ui::SoundManager>();
}

std::string ClientButton::RewardTag() const { return RewardedChoice::Tag(IdName(_clientId)); }

void ClientButton::OnEnable() {
  AbstractButton::OnEnable();
  Refresh();
  // Listening lasts only while the button is enabled; the tag is built from the client's id, so a
  // reward is matched to this client.
  _reward.Listen(_advertismentController, RewardTag(), [this] { PlayForCharacter(); });
}

void ClientButton::OnDisable() {
  AbstractButton::OnDisable();
  _reward.StopListening();
}

void ClientButton::Refresh() {
  ClientConfig* row = _clientConfig ? _clientConfig->Find(_clientId) : nullptr;
  if (row && row->Completed()) {
    // The old flag is read before it is set: the first showing gets false and fades the mark in,
    // later ones get true and show it at once.
    const bool markShown = row->CompleteShowed();
    row->SetCompleteShowed(true);
    RefreshServed(markShown);
  } else {
    RefreshOpen();
  }
}

void ClientButton::RefreshOpen() {
  auto& cycle = factory::StaticData::Current().TasksOnThisCycle;
  // An order already made in this cycle is reused, so reopening the tablet does not change what
  // the client wants. A null entry counts as no order.
  if (auto it = cycle.find(_clientId); it != cycle.end() && it->second) {
    _taskData = it->second;
  } else if (_decorsConfig && _colorsConfig && _formsConfig && _strewsConfig) {
    // Cleared before the generator call, so a form set on another client's button has no effect on
    // its order.
    if (_clientId != core::ClientsId::Tolly) _bestForm = factory::FactoryFormsId::none;
    _taskData = factory::AppCommonData().CurrentTask(*_decorsConfig, *_colorsConfig, *_formsConfig, *_strewsConfig, _bestForm);
    // Stored under the client's id for the next refresh to find.
    cycle[_clientId] = _taskData;
  } else {
    engine::Log::Warning("client button " + IdName(_clientId) + ": no content holders to make an order with");
  }
  BuildPreview();
  // One face is picked anew on each open refresh. PlayForCharacter later reads the villain from
  // this face, so what the player sees is what gets stored.
  if (!_clientFace.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(_clientFace.size()));
    ShowFace(_clientFace[static_cast<size_t>(pick)].get());
  }
  // Without a client config the client counts as free, here and in ButtonAction alike, so icon and
  // tap agree. A status other than Free or Ads leaves the icons as they are.
  const factory::ContentType s = _clientConfig ? _clientConfig->Status(_clientId) : factory::ContentType::Free;
  if (s == factory::ContentType::Free || s == factory::ContentType::Ads) {
    if (engine::GameObject* icon = _freeIcon.get()) icon->SetActive(s == factory::ContentType::Free);
    if (engine::GameObject* icon = _adsIcon.get()) icon->SetActive(s == factory::ContentType::Ads);
    if (engine::GameObject* icon = _completeIcon.get()) icon->SetActive(false);
  }
}

void ClientButton::RefreshServed(bool markShown) {
  // Only the villains need this: the face shown must be the one delivered to, not a random one.
  // With no match, ShowFace gets null and hides them all.
  if (!_clientFace.empty() && _clientId == core::ClientsId::Gnashlings) {
    engine::GameObject* delivered = nullptr;
    for (auto& face : _clientFace)
      if (engine::GameObject* f = face.get())
        if (auto* g = f->GetComponent<GnashlingController>(); g && g->GnashlingId() == factory::StaticData::Current().GnashlingId)
          delivered = f;
    ShowFace(delivered);
  }
  // A served client takes no more taps, so its pulse, which invites one, stops as well.
  SetColliderState(false);
  if (engine::GameObject* icon = _freeIcon.get()) icon->SetActive(false);
  if (engine::GameObject* icon = _adsIcon.get()) icon->SetActive(false);
  if (engine::GameObject* icon = _completeIcon.get()) icon->SetActive(true);
  if (PulseObject* pulse = _pulseObject.get()) pulse->DisableObjectPulse();
  kit::Sprite* mark = _completeIcon ? _completeIcon->GetComponentInChildren<kit::Sprite>() : nullptr;
  if (!mark) return;
  if (markShown) {
    mark->SetAlpha(1);
  } else {
    mark->SetAlpha(0);
    kit::AlphaTo(*mark, 1, MarkFadeTime).SetEase(tween::Ease::Linear);
  }
}

// Hides every face before showing one, so at most one is active; null leaves none and clears the
// choice.
void ClientButton::ShowFace(engine::GameObject* face) {
  for (auto& f : _clientFace)
    if (engine::GameObject* go = f.get()) go->SetActive(false);
  if (face) face->SetActive(true);
  _choosenFace = face;
}

void ClientButton::BuildPreview() {
  // A refresh after an earlier one (the tablet shown again) replaces its preview.
  if (engine::GameObject* old = _taskPreview.get()) engine::Destroy(old);
  // Cleared before the early returns, so without an order or a preview no reference to the
  // destroyed object stays.
  _taskPreview.reset();
  if (!_taskData) return;
  factory::TaskPreview* preview = factory::TaskGenerator().GetTaskPreview(_taskData);
  if (!preview) return;
  // The whole ordered cake shows.
  preview->FillingToPhase(factory::FactoryGamePhase::decor);
  engine::GameObject& go = preview->gameObject();
  _taskPreview = &go;
  if (engine::GameObject* anchor = _cakeWP.get()) go.transform().SetParent(&anchor->transform(), false);
  // The layer is set on the whole tree, since the preview consists of nested objects.
  core::GameObjectExtensions::SetLayerRecursively(go, PreviewLayer);
  go.transform().SetLocalPosition({});
  go.transform().SetLocalScale({1, 1, 1});
}

void ClientButton::ButtonAction() {
  // One choice at a time: once a client is stored, taps on every client button end here, before
  // they can stop the voice or ask for an ad.
  if (factory::StaticData::Current().ChoosenClient != core::ClientsId::none) return;
  if (PulseObject* pulse = _pulseObject.get()) pulse->DisableObjectPulse();
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->StopSoundGroup(ui::SoundGroup::Voice);
  const factory::ContentType s = _clientConfig ? _clientConfig->Status(_clientId) : factory::ContentType::Free;
  if (s == factory::ContentType::Free) {
    PlayForCharacter();
  } else if (s == factory::ContentType::Ads) {
    _reward.Ask(_internetConnection);
  }
}

void ClientButton::OnRewardRecieved(const std::string& placementID, const std::string& rewardTag) {
  _reward.OnRewardRecieved(placementID, rewardTag);
}

void ClientButton::OnAdsClosed(const std::string& placementID, ads::AdType adType) {
  _reward.OnAdsClosed(placementID, adType);
}

// Reached from a free tap or from the reward callback. Client, order and villain are all stored
// before the delayed load is scheduled, so they are in place when it fires.
void ClientButton::PlayForCharacter() {
  // Directly, not through the blocker list: no other button may react during the wait.
  kit::UIInput::SetEnabled(false);
  factory::StaticData::Current().ChoosenClient = _clientId;
  factory::StaticData::Current().CurrentTaskData = _taskData;
  if (_clientId == core::ClientsId::Gnashlings) {
    // A villain button without faces leaves the face as it is.
    if (auto* g = _choosenFace ? _choosenFace->GetComponent<GnashlingController>() : nullptr)
      factory::StaticData::Current().GnashlingId = g->GnashlingId();
  }
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(LetCompleteOrderVoice, "", {});
  Invoke("InvokedStartLoadLevel", LoadDelay, [this] { InvokedStartLoadLevel(); });
}

// Turns input back on before loading, as the counterpart to the switch-off in PlayForCharacter;
// this happens even when there is no level changer.
void ClientButton::InvokedStartLoadLevel() {
  kit::UIInput::SetEnabled(true);
  if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Factory, true);
}

}  // namespace delivery

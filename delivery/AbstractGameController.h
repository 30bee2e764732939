/*
 * Gives game scenes a common base for progress, effects and the win popup. A derived game reports
 * its progress and fills in the start and end hooks, whose order is not enforced here. Effects
 * need the container, so they do nothing before `Inject`. Showing the win popup opens a
 * subscription that ends when that popup closes or the scene object is disabled.
 */
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "delivery/RunnerProgressbar.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "media/ParticleSystem.h"
#include "ui/AbstractSceneController.h"
#include "ui/PopupManager.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace delivery {

/// A game scene's controller: its progress on a bar, particle effects it can place, and a
/// win popup with its music.
template <class T>
class AbstractGameController : public ui::AbstractSceneController<T> {
 public:
  static constexpr const char* WinSound = "sfx common win";
  static constexpr const char* MusicTag = "music";

  engine::Ref<RunnerProgressbar> progressBar;
  /// Effect templates a game places; their copies go under `_effectParent`.
  std::vector<const engine::Template*> _effects;
  engine::Ref<engine::GameObject> _effectParent;
  int EffectEmissionRate = 10;
  std::vector<std::string> _bgmusic{"bg_music1", "bg_music2", "bg_music3"};
  float progress = 0;

  void Inject(di::Container& c) override {
    ui::AbstractSceneController<T>::Inject(c);
    _container = &c;
  }
  // The subscription's callback holds a bare `this`, so an override in a derived class must keep
  // this disconnect.
  void OnDisable() override { _closedPopup.Disconnect(); }

  float Progress() const { return progress; }
  void SetProgress(float value) {
    // Out-of-range values are clamped: 1.3 is stored as 1 and -0.2 as 0. The value is kept even
    // when no bar is set.
    progress = std::clamp(value, 0.0f, 1.0f);
    if (RunnerProgressbar* bar = progressBar.get()) bar->UpdateProgressState(progress);
  }

  void InitGame() { OnInitGame(); }
  void StartGame() { OnStartGame(); }
  void EndGame() { OnEndGame(); }
  void GameOver() {}

  /// A copy of effect `id` at the point (a little nearer the camera), scaled, emitting at the set rate.
  void PlayEffect(engine::Vector3 targetPos, engine::Vector3 scale, int id) {
    // Every call makes a new copy, and no reference to it is kept here. Unlike
    // `PlayPreSettedEffect`, this needs a parent object.
    if (_effects.empty() || !_effectParent || !_container || !ValidEffect(id)) return;
    const engine::Template* t = _effects[static_cast<size_t>(id)];
    if (!t) return;
    engine::GameObject* copy = _container->InstantiatePrefab(*t, &_effectParent->transform());
    if (!copy) return;
    // A z of 5 becomes 4.8.
    copy->transform().SetPosition({targetPos.x, targetPos.y, targetPos.z - 0.2f});
    copy->transform().SetLocalScale(scale);
    if (auto* particles = copy->GetComponentInChildren<engine::ParticleSystem>())
      particles->emissionRate = static_cast<float>(EffectEmissionRate);
  }
  /// Moves effect `id`'s one placed copy to the point and plays it.
  void PlayPreSettedEffect(engine::Vector3 targetPos, int id) {
    if (_effects.empty() || !ValidEffect(id) || !_container) return;
    auto& placed = _placedEffects[id];
    // The copy is made at the first use of the id and reused afterwards, so a second call moves
    // the same effect instead of adding another. An unset parent is allowed.
    if (!placed && _effects[static_cast<size_t>(id)])
      placed = _container->InstantiatePrefab(*_effects[static_cast<size_t>(id)],
                                             _effectParent ? &_effectParent->transform() : nullptr);
    engine::GameObject* go = placed.get();
    auto* particles = go ? go->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    particles->transform().SetPosition({targetPos.x, targetPos.y, targetPos.z - 0.2f});
    particles->Play();
  }

  /// The win popup: its close comes back to ClosedPopup; the win sound, then new music.
  void ShowPopup() {
    if (ui::PopupManager* popups = this->_popupManager.get()) {
      // Subscribed before the popup is shown, so that no close can be missed.
      _closedPopup = popups->OnPopupClose().Subscribe([this](ui::PopupId id) { ClosedPopup(id); });
      popups->ShowPopup(ui::PopupId::Win);
    }
    ui::SoundManager* sounds = this->_soundManager.get();
    if (!sounds) return;
    sounds->StopSound(ui::SoundKeyType::tag, MusicTag, 0);
    engine::Ref<ui::SoundManager> soundsRef = sounds;
    const std::string next = _bgmusic.empty()
                                 ? std::string()
                                 : _bgmusic[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_bgmusic.size())))];
    // The callback captures a reference to the sound manager and the chosen track, not `this`, so
    // it does not depend on the controller still existing. With an empty track list no music
    // follows.
    sounds->PlaySfx(WinSound, "", [soundsRef, next] {
      if (ui::SoundManager* s = soundsRef.get(); s && !next.empty()) s->PlayMusic(next);
    });
  }

  virtual void ClosedPopup(ui::PopupId popup) {
    // Another popup's close leaves the subscription in place. An override that does not call this
    // keeps it until `OnDisable`.
    if (popup == ui::PopupId::Win) _closedPopup.Disconnect();
  }

 protected:
  void OnLoadConfiguration() override {}
  virtual void OnInitGame() {}
  virtual void OnStartGame() {}
  virtual void OnEndGame() {}

  di::Container* _container = nullptr;

 private:
  // Ids are indexes into `_effects`: with three entries, 0 to 2 pass, while -1 and 3 do not.
  bool ValidEffect(int id) const { return id >= 0 && static_cast<size_t>(id) < _effects.size(); }

  engine::Connection _closedPopup;
  std::map<int, engine::Ref<engine::GameObject>> _placedEffects;
};

}  // namespace delivery

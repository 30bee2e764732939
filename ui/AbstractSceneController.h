#pragma once
#include "core/SceneController.h"
#include "di/Container.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace ui {

/// A one-per-scene controller with the sound manager and the popup stack at hand. Its
/// start and per-frame hooks are the engine's own (subclasses override them).
template <class T>
class AbstractSceneController : public core::SceneController<T> {
 public:
  void Inject(di::Container& c) override {
    _soundManager = c.TryResolve<SoundManager>();
    _popupManager = c.TryResolve<PopupManager>();
  }

  /// Nothing reads it.
  virtual bool IsSoundTiming() const { return true; }
  virtual void LoadConfiguration() { OnLoadConfiguration(); }
  virtual void ShowTutorial() {}
  virtual void HideTutorial() {}

 protected:
  virtual void OnLoadConfiguration() = 0;

  // Handles: both live on persistent objects, but a test may tear them down.
  engine::Ref<SoundManager> _soundManager;
  engine::Ref<PopupManager> _popupManager;
};

}  // namespace ui

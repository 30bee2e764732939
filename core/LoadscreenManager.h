#pragma once
#include <functional>

#include "core/LevelId.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace core {

/// The screen that covers a scene change. Made once from its template and kept all run.
class LoadscreenManager : public engine::Behaviour {
 public:
  /// The visible screen, set on the template.
  engine::Ref<engine::GameObject> _screen;
  /// Wait after the screen comes up, before the scene load (scaled seconds).
  float LoadScreenShowTime = 0.1f;
  /// Wait after the scene load, before the screen goes (scaled seconds).
  float LoadScreenHideTime = 0.1f;

  using Callback = std::function<void()>;

  virtual bool IsLoadScreenShowed() const { return _isLoadScreenShowed; }
  /// Stores the flag and shows or hides the screen to match.
  virtual void IsLoadScreenShowed(bool value);

  /// A template saved with the screen visible starts up.
  void Start() override;

  /// Puts the screen up and runs the callback after LoadScreenShowTime; returns that time.
  float Show(LevelId levelForLoad, Callback callback);
  /// Takes the screen down after LoadScreenHideTime, then runs the callback; returns that time.
  float Hide(Callback callback);

  virtual engine::Routine ShowCoroutine(LevelId nextLevel, Callback callback);
  virtual engine::Routine HideCoroutine(Callback callback);

 private:
  bool _isLoadScreenShowed = false;
};

}  // namespace core

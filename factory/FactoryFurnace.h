/*
 * Gathers the parts of the furnace for the code that runs the baking, and holds the one action its
 * speed-up button triggers. The parts are public references read through accessors that hand out
 * raw pointers; the furnace itself neither moves nor changes them. The action is set from outside,
 * and the button reaches it through Click between OnEnable and OnDisable.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace engine {
class Collider;
}
namespace kit {
// Declarations are enough here because only references and pointers are used; code that works with
// the parts needs their full headers.
class Label;
class ProgressBar;
class Sprite;
}  // namespace kit

namespace factory {

/// The furnace tool ("Furnace") of the baking phase. Its speed-up control relays its
/// click to Click(); touches on the body reach the phase through the factory input.
class FactoryFurnace : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _furnace;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::GameObject> _doorLeft;
  engine::Ref<engine::GameObject> _doorRight;
  engine::Ref<engine::GameObject> _buttonOff;
  engine::Ref<engine::GameObject> _buttonOn;
  engine::Ref<engine::GameObject> _buttonSwitcher;
  // A list, so callers should be ready for it to be empty.
  std::vector<engine::Ref<kit::Sprite>> _workingFurnaceSprites;
  engine::Ref<kit::Sprite> _attentionLampSprite;
  engine::Ref<engine::GameObject> _onOffButton;
  engine::Ref<kit::ProgressBar> _progressBar;
  engine::Ref<engine::GameObject> _arrow;
  engine::Ref<kit::Label> _timerLbl;
  /// A toolkit item; its click runs Click().
  engine::Ref<engine::GameObject> _speedUpButton;

  // Subscribes to the button; a button assigned after this is not heard until the furnace is
  // enabled again.
  void OnEnable() override;
  void OnDisable() override;

  /// Runs the stored click action, if any.
  void Click();
  // Replaces the previous action rather than adding to it; an empty function makes clicks do
  // nothing.
  void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }

  // Like the pointer accessors below, this gives no ownership and can return null when the
  // reference is empty.
  engine::GameObject* Furnace() const { return _furnace.get(); }
  engine::Collider* Collider() const { return _collider.get(); }
  engine::GameObject* DoorLeft() const { return _doorLeft.get(); }
  engine::GameObject* DoorRight() const { return _doorRight.get(); }
  engine::GameObject* ButtonOff() const { return _buttonOff.get(); }
  engine::GameObject* ButtonOn() const { return _buttonOn.get(); }
  engine::GameObject* ButtonSwitcher() const { return _buttonSwitcher.get(); }
  // Returned by reference to avoid a copy, so it must not outlive the furnace.
  const std::vector<engine::Ref<kit::Sprite>>& WorkingFurnaceSprites() const { return _workingFurnaceSprites; }
  kit::Sprite* AttentionLampSprite() const { return _attentionLampSprite.get(); }
  engine::GameObject* OnOffButton() const { return _onOffButton.get(); }
  kit::ProgressBar* ProgressBar() const { return _progressBar.get(); }
  engine::GameObject* Arrow() const { return _arrow.get(); }
  kit::Label* TimerLbl() const { return _timerLbl.get(); }
  engine::GameObject* SpeedUpButton() const { return _speedUpButton.get(); }

 private:
  std::function<void()> _clickAction;
  // Kept so that OnDisable can end the subscription, whose handler captures this object.
  engine::Connection _speedUpClick;
};

}  // namespace factory

#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PushedButton.h"

namespace core {
class IContentService;
}

namespace factory {

/// Base of the factory's choose buttons (colour, form, pattern): a pushed button that shows
/// its lock marker while its content is locked by progress, and then ignores presses (a tap
/// still clicks).
class FactoryBaseButton : public ui::PushedButton {
 public:
  /// The lock marker.
  engine::Ref<engine::GameObject> lockObject;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Not locked by progress; read afresh at every press.
  virtual bool IsAvailable() const = 0;
  /// The lock marker follows availability; runs at start, at each phase change and when all
  /// content opens.
  void Refresh();

 protected:
  FactoryBaseButton() = default;

  void Presed() override;
  void Released() override;
  /// The button's choice, made when an available button goes down.
  virtual void Choose() {}

 private:
  core::IContentService* _contentService = nullptr;
  engine::Connection _phaseChange;
  engine::Connection _unlockAll;
};

}  // namespace factory

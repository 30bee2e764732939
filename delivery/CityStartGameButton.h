#pragma once
#include <memory>

#include "factory/GameMode.h"
#include "factory/TaskData.h"
#include "ui/AbstractButton.h"

namespace ui {
class PopupManager;
}

namespace delivery {

/// A city button that starts a factory game in its mode.
class CityStartGameButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

  const std::shared_ptr<const factory::TaskData>& Task() const { return _task; }
  virtual factory::GameMode GameMode() const = 0;
  /// Sets the factory's mode to this button's; it changes no scene.
  void GoToTask();

 protected:
  std::shared_ptr<const factory::TaskData> _task;
  ui::PopupManager* _popupManager = nullptr;
};

/// Starts a free-mode game.
class CityFreeGameModeButton : public CityStartGameButton {
 public:
  factory::GameMode GameMode() const override { return factory::GameMode::free; }

 protected:
  void ButtonAction() override;
};

}  // namespace delivery

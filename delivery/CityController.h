#pragma once
#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/PopupId.h"

namespace ui {
class PopupManager;
class SoundManager;
}  // namespace ui

namespace delivery {

/// The city: the Zindles tablet opens on entering and again whenever the last popup closes,
/// so the player's first action is to choose a deliverer.
class CityController : public core::SceneController<CityController> {
 public:
  void Inject(di::Container& c) override;
  void Start() override { ShowZindlesTablet(ui::PopupId::none); }
  void OnEnable() override;
  void OnDisable() override;

  /// Opens the tablet when no popup is open.
  void ShowZindlesTablet(ui::PopupId popupId);

 private:
  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<ui::PopupManager> _popupManager;
  engine::Connection _popupClose;
};

}  // namespace delivery

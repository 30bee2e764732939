#pragma once
#include <vector>

#include "engine/Object.h"
#include "ui/PopupScreenFullscreen.h"

namespace services {
class BaseEventsSender;
}
namespace ui {
class SoundManager;
}

namespace delivery {

class CharacterConfigHolder;
class PopupTabletCharacterButton;

/// The full-screen popup where the player picks who flies the cake.
class PopupZindlesTablet : public ui::PopupScreenFullscreen {
 public:
  static constexpr const char* ScreenId = "ZindlesSelect";
  static constexpr const char* ChooseVoice = "v_letChooseCharacterForDelivery";
  static constexpr const char* TutorVoice = "v_t_tapOnCharacterForBegin";
  static constexpr float TutorDelay = 6;

  std::vector<engine::Ref<PopupTabletCharacterButton>> _zindlesButtons;

  void Inject(di::Container& c) override;

  void TutorPlay();
  void LockZindlesButtons();

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  engine::Ref<ui::SoundManager> _soundManager;
  CharacterConfigHolder* _zindlesConfig = nullptr;
  services::BaseEventsSender* _baseEventsSender = nullptr;
};

}  // namespace delivery

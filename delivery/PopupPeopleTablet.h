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

class ClientButton;
class ClientConfigHolder;

/// The full-screen popup where the player picks whose cake to make.
class PopupPeopleTablet : public ui::PopupScreenFullscreen {
 public:
  static constexpr const char* ScreenId = "CharacterSelect";
  static constexpr const char* ChooseVoice = "v_chooseOrderForStartGame";
  static constexpr const char* TutorVoice = "v_t_tapOnOrderForCook";
  static constexpr float TutorDelay = 6;

  std::vector<engine::Ref<ClientButton>> _peopleButtons;

  void Inject(di::Container& c) override;

  void TutorPlay();
  void LockPeopleButtons();

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  engine::Ref<ui::SoundManager> _soundManager;
  ClientConfigHolder* _clientConfig = nullptr;
  services::BaseEventsSender* _baseEventsSender = nullptr;
};

}  // namespace delivery

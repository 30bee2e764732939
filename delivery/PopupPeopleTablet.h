/*
 * Gives the shared tablet base the screen id and the two voice names for choosing a client, and
 * adds the client buttons with the config that tells which of them are ad-gated.
 */
#pragma once
#include <vector>

#include "delivery/AbstractTabletPopup.h"
#include "engine/Object.h"

namespace delivery {

class ClientButton;
class ClientConfigHolder;

/// The full-screen popup where the player picks whose cake to make.
class PopupPeopleTablet : public AbstractTabletPopup {
 public:
  static constexpr const char* ScreenId = "CharacterSelect";
  static constexpr const char* ChooseVoice = "v_chooseOrderForStartGame";
  static constexpr const char* TutorVoice = "v_t_tapOnOrderForCook";

  std::vector<engine::Ref<ClientButton>> _peopleButtons;

  PopupPeopleTablet() : AbstractTabletPopup(ScreenId, ChooseVoice, TutorVoice) {}
  void Inject(di::Container& c) override;

  void LockPeopleButtons();

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  // Null until Inject runs, and afterwards too when the container has none; OnShow checks for
  // that.
  ClientConfigHolder* _clientConfig = nullptr;
};

}  // namespace delivery

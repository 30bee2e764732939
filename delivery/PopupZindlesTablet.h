/*
 * Gives the shared tablet base the screen id and the two voice names for choosing a deliverer, and
 * adds the deliverer buttons with the config that tells which of them are ad-gated.
 */
#pragma once
#include <vector>

#include "delivery/AbstractTabletPopup.h"
#include "engine/Object.h"

namespace delivery {

class CharacterConfigHolder;
class PopupTabletCharacterButton;

/// The full-screen popup where the player picks who flies the cake.
class PopupZindlesTablet : public AbstractTabletPopup {
 public:
  static constexpr const char* ScreenId = "ZindlesSelect";
  static constexpr const char* ChooseVoice = "v_letChooseCharacterForDelivery";
  static constexpr const char* TutorVoice = "v_t_tapOnCharacterForBegin";

  std::vector<engine::Ref<PopupTabletCharacterButton>> _zindlesButtons;

  PopupZindlesTablet() : AbstractTabletPopup(ScreenId, ChooseVoice, TutorVoice) {}
  void Inject(di::Container& c) override;

  void LockZindlesButtons();

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  // Null until Inject runs, and afterwards too when the container has none; OnShow then reports no
  // ad-gated deliverers.
  CharacterConfigHolder* _zindlesConfig = nullptr;
};

}  // namespace delivery

#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstractButton.h"

namespace ui {
class PopupManager;
}

namespace delivery {

class CityTaskButton;

/// A house of the city: locked until the displayed stars reach its price.
class CityHouse : public ui::AbstractButton {
 public:
  engine::Ref<kit::Label> _priceTxt;
  engine::Ref<engine::GameObject> _locked;
  engine::Ref<engine::GameObject> _unlocked;
  engine::Ref<CityTaskButton> _taskButton;
  int price = 0;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  /// The price label and the look are right from the first frame.
  void Start() override { Init(); }

  void Init();
  void RefreshState();

  bool IsLocked() const { return _isLocked; }
  CityTaskButton* TaskButton() const { return _taskButton.get(); }

 private:
  ui::PopupManager* _popupManager = nullptr;
  bool _isLocked = true;
  int _price = 0;
  engine::Connection _starsChange;
};

}  // namespace delivery

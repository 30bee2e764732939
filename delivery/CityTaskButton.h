#pragma once
#include <memory>

#include "delivery/CityStartGameButton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/TaskPreview.h"
#include "kit/Label.h"
#include "kit/Sprite.h"

namespace delivery {

/// A house's order button: the order's preview, its reward and a label coloured by its kind.
class CityTaskButton : public CityStartGameButton {
 public:
  engine::Ref<engine::GameObject> _previewWp;
  /// The house slot this button stands for, matched with an order's WpId.
  int _buttonId = 0;
  engine::Ref<kit::Sprite> _corner;
  engine::Ref<engine::GameObject> _starsObject;
  engine::Ref<kit::Sprite> _textBgSprite;
  engine::Ref<kit::Label> _txtLabel;

  int ButtonId() const { return _buttonId; }
  factory::GameMode GameMode() const override { return factory::GameMode::task; }

  void Init(std::shared_ptr<const factory::TaskData> task);
  void PrepairToMovement();

 protected:
  void ButtonAction() override;

 private:
  engine::Ref<factory::TaskPreview> _taskPreview;
};

}  // namespace delivery

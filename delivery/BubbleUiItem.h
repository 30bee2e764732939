#pragma once
#include "delivery/Bubble.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "kit/UIItem.h"

namespace delivery {

/// Holds the bubble at its own scale while a finger is on the button.
class BubbleUiItem : public engine::Behaviour {
 public:
  engine::Ref<Bubble> bubbleEffect;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<kit::UIItem> uiItem;
  engine::Connection _down;
  engine::Connection _up;
};

}  // namespace delivery

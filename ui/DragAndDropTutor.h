#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractTutor.h"
#include "ui/DragAndDropObjectSettings.h"

namespace ui {

class DragAndDropPhantom;

/// A hand that presses, carries a half-transparent copy of the item to its target and lets
/// go, over and over.
class DragAndDropTutor : public AbstractTutor<DragAndDropObjectSettings> {
 public:
  /// The phantom travels under this, with the hand.
  engine::Ref<engine::GameObject> _phantomsParent;

  void Show(const DragAndDropObjectSettings& settings) override;
  void Hide() override;

 private:
  std::shared_ptr<DragAndDropPhantom> _currentPhantom;
};

}  // namespace ui

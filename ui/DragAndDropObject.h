#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractVisualTutorialObject.h"
#include "ui/DragAndDropTutorialType.h"

namespace engine {
struct Template;
}

namespace ui {

class DragAndDropPhantom;

/// A hand carrying a half-transparent copy of the item from where the drag starts to the target.
class DragAndDropObject : public AbstractVisualTutorialObject {
 public:
  DragAndDropTutorialType _type = DragAndDropTutorialType::Hand;
  /// The template of the phantom; none shows no phantom.
  const engine::Template* _phantomPrefab = nullptr;
  /// Where the drag starts; this object when unset.
  engine::Ref<engine::GameObject> _phantomWp;

  void ShowTutorial() override;
  void HideTutorial() override;

 private:
  /// Made from the template on first use, then kept.
  std::shared_ptr<DragAndDropPhantom> GetPhantom();

  std::shared_ptr<DragAndDropPhantom> _phantom;
};

}  // namespace ui

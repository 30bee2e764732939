#pragma once
#include "core/BaseSceneBehaviour.h"

namespace ui {

/// Where a drag-and-drop item may land: it only answers whether it takes an item's id.
template <class T>
class AbstractDragAndDropTarget : public core::BaseSceneBehaviour {
 public:
  virtual bool Compare(T id) = 0;

 protected:
  AbstractDragAndDropTarget() = default;
};

}  // namespace ui

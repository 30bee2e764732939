#pragma once
#include <vector>

#include "canvas/RectTransform.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace services {

/// A list of rectangles stacked under one root object; their heights make its extent.
class AbstractScrollableObject : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<canvas::RectTransform>>& Items() const { return _items; }

  /// The sum of the items' heights (items gone count nothing).
  float ItemsHeight() const {
    float h = 0;
    for (const auto& item : _items)
      if (item) h += item->height();
    return h;
  }

 protected:
  AbstractScrollableObject() = default;
  virtual engine::Transform* _rootObject() = 0;

  void AddItem(canvas::RectTransform* item) {
    if (!item) return;
    if (engine::Transform* root = _rootObject()) item->transform().SetParent(root, false);
    item->transform().SetLocalScale({1, 1, 1});
    _items.emplace_back(item);
  }

 private:
  std::vector<engine::Ref<canvas::RectTransform>> _items;
};

}  // namespace services

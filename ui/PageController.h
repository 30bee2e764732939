#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace ui {

/// Tabbed pages: one page object is active at a time, the first when created.
class PageController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _pages;

  void Awake() override { Select(0); }
  /// Activates the page at `index` and deactivates every other one.
  void Select(int index);
};

}  // namespace ui

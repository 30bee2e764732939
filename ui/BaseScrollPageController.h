#pragma once
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ui {

class BaseScrollPage;

/// Page indicator dots: exactly the current page's dot shows the active colour.
class BaseScrollPageController : public core::BaseSceneBehaviour {
 public:
  engine::Color ActivePageColor = engine::Color::white();
  engine::Color UnactivePageColor = engine::Color::white();
  /// The dots, in page order.
  std::vector<engine::Ref<BaseScrollPage>> _pages;

  /// The previous dot goes inactive, the dot at `index` active; an index without a dot
  /// leaves none active.
  virtual void RefreshPageState(int index);

 private:
  engine::Ref<BaseScrollPage> _currentActivePage;
};

}  // namespace ui

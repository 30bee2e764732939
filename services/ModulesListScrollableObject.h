#pragma once
#include <vector>

#include "engine/Object.h"
#include "services/AbstractScrollableObject.h"
#include "services/ScrollRectBuilder.h"

namespace services {

class AbstractDebugModule;
class DebugFactory;

/// The list of module buttons, in the panel's module order.
class ModulesListScrollableObject : public AbstractScrollableObject {
 public:
  /// Set on the template.
  engine::Ref<ScrollRectBuilder> _scrollRectBuilder;

  void Inject(di::Container& c) override;
  void Init(const std::vector<engine::Ref<AbstractDebugModule>>& modules);

 protected:
  engine::Transform* _rootObject() override;

 private:
  DebugFactory* _debugFactory = nullptr;
};

}  // namespace services

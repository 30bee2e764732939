#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/GameAction.h"

namespace core {
class LevelChanger;
}

namespace services {

class DebugBaseButton;
class DebugFactory;

/// The debug panel's strip of per-scene action buttons (such as "Win"), keyed by owner and
/// name. It shows only while it holds a button; a scene-load start clears it.
class DebugGameActions : public engine::Behaviour {
 public:
  void Inject(di::Container& c) override;
  void Init();
  void OnDestroy() override { _startLoad.Disconnect(); }

  /// Adds a button labelled `name`, owned by `owner`, that runs `action`.
  virtual void Register(const void* owner, const std::string& name, std::function<void()> action);
  /// Removes the first button of that owner and name; nothing when there is none.
  virtual void Unregister(const void* owner, const std::string& name);
  size_t Count() const { return _buttons.size(); }
  /// The buttons in registration order (gone ones read null).
  std::vector<DebugBaseButton*> Buttons() const;

 private:
  void RefreshVisibility();
  void Clear();

  core::LevelChanger* _levelChanger = nullptr;
  DebugFactory* _debugFactory = nullptr;
  std::vector<std::pair<GameAction, engine::Ref<DebugBaseButton>>> _buttons;
  engine::Connection _startLoad;
};

}  // namespace services

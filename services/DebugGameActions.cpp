/*
 * Keeps the strip's buttons in a list of pairs, each keyed by an owner pointer and a name. Scene
 * code adds and removes entries, and the start of a level load drops them all. Adding, removing
 * and clearing each refresh visibility, so the strip is active just while the list has entries.
 */
#include "services/DebugGameActions.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "services/DebugBaseButton.h"
#include "services/DebugFactory.h"

namespace services {

void DebugGameActions::Inject(di::Container& c) {
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _debugFactory = c.TryResolve<DebugFactory>();
}

void DebugGameActions::Init() {
  if (_levelChanger) _startLoad = _levelChanger->OnStartLoad().Subscribe([this](core::LevelId) { Clear(); });
  RefreshVisibility();
}

// Without a factory or a button the action is dropped silently. A key is not checked for
// duplicates: registering it twice gives two buttons.
void DebugGameActions::Register(const void* owner, const std::string& name, std::function<void()> action) {
  DebugBaseButton* button = _debugFactory ? _debugFactory->CreateBaseButton() : nullptr;
  if (!button) return;
  button->transform().SetParent(&transform(), false);
  button->transform().SetLocalScale({1, 1, 1});
  button->Init(name, std::move(action));
  _buttons.emplace_back(GameAction(owner, name), button);
  RefreshVisibility();
}

void DebugGameActions::Unregister(const void* owner, const std::string& name) {
  for (auto it = _buttons.begin(); it != _buttons.end(); ++it) {
    if (it->first.Object() != owner || it->first.Name() != name) continue;
    if (DebugBaseButton* button = it->second.get()) engine::Destroy(&button->gameObject());
    // Erasing invalidates the iterator, so the loop has to end here; with duplicate keys one call
    // removes the oldest entry.
    _buttons.erase(it);
    RefreshVisibility();
    return;
  }
}

// Returned in order of registration; an entry can be null, which Unregister and Clear also allow
// for.
std::vector<DebugBaseButton*> DebugGameActions::Buttons() const {
  std::vector<DebugBaseButton*> out;
  for (const auto& [key, button] : _buttons) out.push_back(button.get());
  return out;
}

void DebugGameActions::RefreshVisibility() { gameObject().SetActive(!_buttons.empty()); }

void DebugGameActions::Clear() {
  for (auto& [key, button] : _buttons)
    if (DebugBaseButton* b = button.get()) engine::Destroy(&b->gameObject());
  _buttons.clear();
  // Refreshed at once, so an empty strip never stays up.
  RefreshVisibility();
}

}  // namespace services

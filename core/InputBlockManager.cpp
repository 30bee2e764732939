#include "core/InputBlockManager.h"

#include <algorithm>
#include <vector>

#include "engine/World.h"
#include "kit/UIInput.h"

namespace core {

namespace {

// The list belongs to the world, as the toolkit switch it drives does: a new world
// (a new run) starts with no blockers.
struct InputBlockList : engine::WorldModule {
  explicit InputBlockList(engine::World&) {}
  std::vector<const void*> _blockers;
};

std::vector<const void*>* Blockers() {
  auto* world = engine::World::CurrentOrNull();
  return world ? &world->Module<InputBlockList>()._blockers : nullptr;
}

}  // namespace

bool InputBlockManager::IsInputEnabled() {
  auto* blockers = Blockers();
  return !blockers || blockers->empty();
}

void InputBlockManager::SetInputState(const void* obj, bool state) {
  auto* blockers = Blockers();
  if (!blockers) return;
  auto it = std::find(blockers->begin(), blockers->end(), obj);
  if (!state) {
    if (it != blockers->end()) return;
    blockers->push_back(obj);
  } else {
    if (it == blockers->end()) return;
    blockers->erase(it);
  }
  kit::UIInput::SetEnabled(IsInputEnabled());
}

}  // namespace core

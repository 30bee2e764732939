#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "tween/Ease.h"

namespace delivery {

/// The delivery popups' hide: the window shrinks to nothing, then `finish` runs (at once
/// without a window). A popup hidden beneath another runs its close action only once it closes.
void ScaleWindowOut(engine::GameObject* window, float time, const tween::EaseFn& ease, std::function<void()> finish);

}  // namespace delivery

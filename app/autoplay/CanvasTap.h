#pragma once
#include <optional>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

/// Where a finger would press a canvas button now: its rectangle's centre, when the button is
/// active, interactable and nothing on the canvas lies over it. Canvas touches do not wait for
/// the toolkit's input switch.
std::optional<engine::Vector2> CanvasPoint(const engine::GameObject& button);

}  // namespace app::autoplay
